/*
 * Turns recipe files into OGG clips. ReadRecipes splits a file into named recipes, with macros
 * already replaced by their words, and SoundBaker mixes the layers of a recipe line by line into
 * one Wave. The finished clip goes through the cache under a key made of the recipe's words and
 * the tunes it plays, so an edit to one recipe leaves the keys of the others alone. Clips of a
 * file are baked in parallel and collected once every thread has ended.
 */
#include "SoundStep.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "Wave.h"
#include "Work.h"

namespace ringlets::bake {

namespace {

using Words = std::vector<std::string>;

constexpr const char* kRecipeVersion = "sound 1\n";  // change it when a recipe would sound different
constexpr double kLoudness = -22;                    // decibels, of every clip without a "level"
constexpr double kLayerLoudness = -30;               // low, so that no sum of layers clips

struct Recipe {
    std::string name;
    std::vector<Words> lines;
};

std::string Spaced(Words::const_iterator first, Words::const_iterator last) {
    std::string text;
    for (; first != last; ++first) text += *first + ' ';
    return text;
}

// Replaces macros by their meanings, without looking into the result again. Macros can still use
// earlier ones, since the line that defines a macro passes through here too. A "#" starts a
// comment only when it stands as a word of its own, so "C#" is kept.
Words ReadWords(const std::string& line, const std::map<std::string, Words>& macros) {
    std::istringstream stream{line};
    Words words;
    for (std::string word; stream >> word && word != "#";) {
        const auto macro = macros.find(word);
        const Words meaning = macro == macros.end() ? Words{word} : macro->second;
        words.insert(words.end(), meaning.begin(), meaning.end());
    }
    return words;
}

std::vector<Recipe> ReadRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    std::map<std::string, Words> macros;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        const Words words = ReadWords(line, macros);
        if (words.empty()) continue;
        if (words[0].starts_with('$')) {
            // Holds for the lines below it, in whichever recipe they are, as the file is read once
            // from top to bottom.
            macros[words[0]] = {words.begin() + 1, words.end()};
        } else if (words[0].starts_with('[')) {
            // Cuts off the brackets: "[pop]" has five characters, and the three from index 1 are
            // the name.
            recipes.push_back({words[0].substr(1, words[0].size() - 2)});
        } else if (recipes.empty() || words.size() < 2) {
            // A line needs a recipe to belong to and at least two words; Make and AddLayer rely on
            // this when they read line[1].
            throw std::runtime_error{"cannot read \"" + line + "\""};
        } else {
            recipes.back().lines.push_back(words);
        }
    }
    return recipes;
}

/// "notes PROGRAM ABC...": a unit note lasts a twentieth of a second. The program "drums" is percussion.
std::string ShortTune(const Words& source) {
    // at(1) throws if the program is missing, which makes the unchecked source[1] and begin() + 2
    // valid.
    const std::string instrument = source.at(1) == "drums" ? "channel 10" : "program " + source[1];
    // At 300 quarter notes a minute a quarter lasts 0.2 seconds and a sixteenth 0.05. The closing
    // z16 adds 0.8 seconds of rest, time for the last note to ring.
    return "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI " + instrument + "\n%%MIDI nobeataccents\n" +
           Spaced(source.begin() + 2, source.end()) + "z16\n";
}

/// "tune FILE ARGUMENT...": the arguments take the places of $1, $2 and so on.
std::string Filled(std::string abc, const Words& source) {
    // The words "tune" and FILE come first, so source[2] replaces $1 and source[3] replaces $2.
    for (std::size_t i = 2; i < source.size(); ++i) {
        abc = std::regex_replace(abc, std::regex{"\\$" + std::to_string(i - 1)}, source[i]);
    }
    return abc;
}

// Bakes single recipes. Its methods are const and build each Wave locally, so one baker serves
// several threads at once. It refers to the context and must not outlive it.
class SoundBaker {
public:
    SoundBaker(const Context& context, Path folder) : context{context}, folder{std::move(folder)} {}

    std::string Bake(const Recipe& recipe) const {
        // The key has to cover whatever shapes the sound: the version stands for this code, the
        // lines for the recipe. The recipe's name is left out because it does not affect the
        // bytes.
        std::string key = kRecipeVersion;
        for (const Words& line : recipe.lines) {
            key += Spaced(line.begin(), line.end()) + '\n';
            // A tune is named only by its path in the line, so its text joins the key; otherwise
            // an edited tune would keep its old clip. The words before "tune" are the layer's
            // times and level.
            if (line.size() > 3 && line[2] == "tune") key += context.Read(folder / line[3]);
        }
        return context.cache.Get(key, [&] { return Make(recipe).ToOgg(); });
    }

private:
    Wave Make(const Recipe& recipe) const {
        Wave wave;
        double level = 0;
        bool isLoop = false;
        for (const Words& line : recipe.lines) {
            if (line[0] == "then") {
                // Changes the mix made so far; layers on later lines are added without these
                // effects.
                wave = wave.With({line.begin() + 1, line.end()});
            } else if (line[0] == "level") {
                // Only remembered here and applied at the end, so it may stand anywhere in the
                // recipe.
                level = std::stod(line[1]);
            } else if (line[0] == "loop") {
                wave.CrossFadeLoop(std::stod(line[1]));
            } else if (line[0] == "wrap") {
                wave.WrapLoop(std::stod(line[1]));
            } else {
                AddLayer(wave, line);
            }
            isLoop |= line[0] == "loop" || line[0] == "wrap";
        }
        // The fades of TrimEnds would be heard as a gap each time a loop starts again.
        if (!isLoop) wave.TrimEnds();
        // Comes last, since effects, loops and trimming all change the loudness. "level 3" gives
        // -22 + 3 = -19 decibels.
        wave.SetLoudness(kLoudness + level);
        return wave;
    }

    void AddLayer(Wave& wave, const Words& line) const {
        Wave layer = Source({line.begin() + 2, line.end()});
        // The level is relative to the layers' common loudness: -6 brings this layer to -36
        // decibels before it is mixed.
        layer.SetLoudness(kLayerLoudness + std::stod(line[1]));
        std::istringstream times{line[0]};
        // The first word lists start times in seconds: "0,0.25" plays the same layer twice, a
        // quarter of a second apart.
        for (std::string time; std::getline(times, time, ',');) wave.Add(layer, std::stod(time));
    }

    // Whatever is neither a tune nor notes is passed to sox as effects. A layer line with no words
    // after its level throws at at(0).
    Wave Source(const Words& source) const {
        if (source.at(0) == "tune") return Wave::Played(Filled(context.Read(folder / source.at(1)), source));
        return source[0] == "notes" ? Wave::Played(ShortTune(source)) : Wave::Synthesised(source);
    }

    const Context& context;
    Path folder;
};

Outputs BakeRecipes(const Path& source, const Context& context) {
    const std::vector<Recipe> recipes = ReadRecipes(context.Read(source));
    const SoundBaker baker{context, source.parent_path()};
    std::vector<std::string> clips(recipes.size());
    ParallelFor(recipes.size(), [&](std::size_t i) {
        clips[i] = About(recipes[i].name, [&] { return baker.Bake(recipes[i]); });
    });

    Outputs outputs;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        outputs[source.parent_path() / source.stem() / (recipes[i].name + ".ogg")] = std::move(clips[i]);
    }
    return outputs;
}

}  // namespace

bool SoundStep::Takes(const Path& source) const {
    return IsInside(source, "sound") && (source.extension() == ".sox" || source.extension() == ".abc");
}

std::vector<Job> SoundStep::Plan(const std::vector<Path>& sources, const Context& context) const {
    std::vector<Path> tunes;
    // Finding out which tunes a recipe plays would mean reading it, so every recipe file depends
    // on all tunes. The cache keys then tell which clips really changed.
    std::ranges::copy_if(sources, std::back_inserter(tunes),
                         [](const Path& source) { return source.extension() == ".abc"; });
    std::vector<Job> jobs;
    for (const Path& source : sources) {
        if (source.extension() != ".sox") continue;
        jobs.push_back({source, tunes, [&context, source] { return BakeRecipes(source, context); }});
        jobs.back().inputs.push_back(source);
    }
    return jobs;
}

}  // namespace ringlets::bake
