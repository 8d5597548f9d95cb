/*
 * Splits an SVG file into documents that stand alone, one for each sprite. ReadDrawings parses the
 * shared document and the file, then takes either the whole file or each top-level group that has
 * an id. For each, Frame works out size and placement, WithDefinitions gathers what the body links
 * to, and Document wraps the result in the root's attributes. The nodes passed around are only
 * handles into the two parsed documents, so both must live until the last text is printed.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace ringlets::bake {

namespace {

using Node = pugi::xml_node;
using Nodes = std::vector<Node>;

constexpr float kDefaultScale = 2;

pugi::xml_document Parse(std::string_view svg) {
    pugi::xml_document document;
    const auto result = document.load_buffer(svg.data(), svg.size());
    if (!result) {
        const std::string_view read = svg.substr(0, result.offset);
        const auto line = 1 + std::count(read.begin(), read.end(), '\n');
        throw std::runtime_error{"line " + std::to_string(line) + ": " + result.description()};
    }
    return document;
}

std::string Text(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

bool IsA(Node node, std::string_view name) {
    return node.name() == name;
}

/// The numbers of an attribute; zeros when it is absent.
template <std::size_t Count>
std::array<float, Count> Numbers(Node node, const char* attribute) {
    std::string text = node.attribute(attribute).value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream words{text};
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    // Too few numbers, or a word that is none, leave the stream failed. Numbers beyond `Count` are
    // ignored.
    if (!text.empty() && !words) {
        throw std::runtime_error{attribute + (" needs " + std::to_string(Count) + " numbers")};
    }
    return numbers;
}

/// The elements of `svg`, with each `<defs>` replaced by what it holds.
Nodes TopElements(Node svg) {
    Nodes elements;
    for (const Node child : svg) {
        if (IsA(child, "defs")) {
            elements.insert(elements.end(), child.begin(), child.end());
        } else {
            elements.push_back(child);
        }
    }
    return elements;
}

/// Whether `text` links to `node` or to something inside it.
bool IsUsedBy(Node node, std::string_view text) {
    // Style rules apply without a link by id, so no search could tell that they are needed.
    if (IsA(node, "style")) return true;
    if (const std::string id = node.attribute("id").value(); !id.empty()) {
        // The closing character keeps "#leaf" from matching "#leaf2", in url(#leaf) as well as in
        // quoted links.
        for (const char* end : {")", "\"", "'"}) {
            if (text.find('#' + id + end) != std::string_view::npos) return true;
        }
    }
    return std::any_of(node.begin(), node.end(), [text](Node child) { return IsUsedBy(child, text); });
}

/// `body`, followed by those of `library` that it uses, directly or not. Of two equal ids the first counts.
std::string WithDefinitions(const std::string& body, const Nodes& library) {
    std::vector<std::string> used(library.size());
    std::string links = body;
    // A definition can link to one that stands before it, so passes repeat until one adds nothing.
    // If the body uses b and b uses a, the first pass takes b, the second a, and the third ends
    // the loop.
    for (std::size_t known = 0; known != links.size();) {
        known = links.size();
        for (std::size_t i = 0; i < library.size(); ++i) {
            if (used[i].empty() && IsUsedBy(library[i], links)) links += used[i] = Text(library[i]);
        }
    }
    std::string text = body + "<defs>";
    for (const std::string& definition : used) text += definition;
    return text + "</defs>";
}

/// A document with the attributes of `svg` around `body`, sized in baked pixels.
std::string Document(Node svg, const Drawing& drawing, const std::string& body) {
    // At a scale of 2, a view box 30.2 wide gives 60 pixels. As width and height are rounded
    // apart, their ratio can shift a little, and preserveAspectRatio "none" makes the drawing fill
    // the picture all the same.
    const float scale = svg.attribute("data-scale").as_float(kDefaultScale);
    pugi::xml_document document;
    Node root = document.append_child("svg");
    for (const auto attribute : svg.attributes()) root.append_copy(attribute);
    // The root's own attributes are already copied, so an old value must go first or the name
    // would stand twice.
    const auto set = [&root](const char* name, auto value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    set("width", std::max(1L, std::lround(drawing.width * scale)));
    set("height", std::max(1L, std::lround(drawing.height * scale)));
    set("preserveAspectRatio", "none");
    root.append_buffer(body.data(), body.size());
    return Text(document);
}

/// All of a drawing but its name and its document.
Drawing Frame(Node svg, Node pivotHolder) {
    const auto [x, y, width, height] = Numbers<4>(svg, "viewBox");
    if (width <= 0 || height <= 0) throw std::runtime_error{"<svg> needs a viewBox"};
    const auto [pivotX, pivotY] = Numbers<2>(pivotHolder, "data-pivot");
    // SVG's y grows downwards and a drawing's upwards. The view box "0 0 100 60" with the pivot
    // "50 20" gives left -50 and bottom 20 - 60 = -40.
    return {.left = x - pivotX,
            .bottom = pivotY - (y + height),
            .width = width,
            .height = height,
            .border = Numbers<4>(svg, "data-border"),
            .isTexture = !svg.attribute("data-texture").empty(),
            .repeats = svg.attribute("data-texture").value() == std::string_view{"repeat"}};
}

Drawing WholeDrawing(const std::string& name, Node svg, const Nodes& shared) {
    std::string body;
    for (const Node child : svg) body += Text(child);
    Drawing drawing = Frame(svg, svg);
    drawing.name = name;
    drawing.svg = Document(svg, drawing, WithDefinitions(body, shared));
    return drawing;
}

Drawing SheetDrawing(Node svg, Node group, const Nodes& shared) {
    Nodes library = TopElements(svg);
    // The group is the body already and must not come in again as its own definition. The sheet's
    // elements go before the shared ones, so theirs is the id that counts.
    std::erase(library, group);
    library.insert(library.end(), shared.begin(), shared.end());
    Drawing drawing = Frame(svg, group);
    drawing.name = group.attribute("id").value();
    drawing.svg = Document(svg, drawing, WithDefinitions(Text(group), library));
    drawing.isInSheet = true;
    return drawing;
}

}  // namespace

bool IsSheet(std::string_view svg) {
    return svg.find("data-sheet=") != std::string_view::npos;
}

std::vector<Drawing> ReadDrawings(const std::string& name, std::string_view svg, std::string_view shared) {
    const pugi::xml_document sharedDocument = shared.empty() ? pugi::xml_document{} : Parse(shared);
    const Nodes sharedElements = TopElements(sharedDocument.document_element());
    const pugi::xml_document document = Parse(svg);
    const Node root = document.document_element();
    if (!IsSheet(svg)) return {WholeDrawing(name, root, sharedElements)};

    std::vector<Drawing> drawings;
    for (const Node group : root.children("g")) {
        // A group without an id gives no sprite, but others can still take it along if they link
        // to something inside it.
        if (group.attribute("id")) drawings.push_back(SheetDrawing(root, group, sharedElements));
    }
    return drawings;
}

}  // namespace ringlets::bake
