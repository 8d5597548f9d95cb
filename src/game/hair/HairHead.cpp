/*
 * Builds a character's strands row by row into one flat list, then moves their roots each frame
 * along curves drawn through the guide points. The list's order is what everything else rests on:
 * crown, fringe, back, moustache, cut into ranges by fixed counts. Events reach the strands
 * through those ranges, and texture requests are answered to the strand that sent them. Two
 * routines run beside this, one for drips and dust and one for a forced blow.
 */
#include "game/hair/HairHead.h"

#include "engine/render/SpriteRenderer.h"
#include "game/common/EventGame.h"
#include "game/hair/ColorCodeElement.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

constexpr float kFrontDepth = -15, kRearDepth = 15;
constexpr int kFurOrder = 300;

void SetDepth(HairObject& strand, float z) {
    strand.Owner().SetPosition({strand.Owner().Position2D(), z});
}

}  // namespace

void HairHead::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ForwardPoints", rows[kCrownRow].guides);
    fields("ForwardPoints_2", rows[kFringeRow].guides);
    fields("BehindPoints", rows[kBackRow].guides);
    fields("BaffiPoints", rows[kMoustacheRow].guides);
    fields("HairObjectPrefab", HairObjectPrefab);
    fields("BaffoPrefab", BaffoPrefab);
    fields("RazorHair", RazorHair);
    fields("RazorMustache", RazorMustache);
    fields("WavyFactor", WavyFactor);
    fields("CurlyFactorVariance", CurlyFactorVariance);
    fields("CurlyFactorFrequency", CurlyFactorFrequency);
}

void HairHead::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    textureHandler = GetComponent<HairTextureHandler>();
    // Strands must exist before DripAndDust starts, because it reads their number once and draws
    // indices from it.
    SetHairPosition(true);
    Start(DripAndDust());
}

void HairHead::Register() {
    Listen(EventGame::evMakeHairDirty, EventGame::evForcePhon, EventGame::evBubbledHair,
           EventGame::evLightningBoltOn, EventGame::evAskForTexture, EventGame::evAskForTextureDirectly);
}

// True appends a new set of strands to the list, so it belongs to the first call. False roots and
// dresses the existing ones again.
void HairHead::SetHairPosition(bool instantateNewHairs) {
    if (instantateNewHairs) CreateStrands();
    FollowScalp();
    const Stubble front = StubbleUnder(RazorHair);
    for (int i = 0; i < kFrontStrandCount; ++i) {
        // The stubble sprites pair with the strands by index, so RazorHair must hold at least 76
        // of them, crown first; with fewer, at() throws.
        _listAllHair[i]->SetRazorTexture(front.at(i));
        // FollowScalp keeps a strand's local z, so a depth set here lasts through the following
        // frames.
        SetDepth(*_listAllHair[i], kFrontDepth);
    }
    PlaceLowerHair();
    const Stubble lip = StubbleUnder(RazorMustache);
    // Empty on a head without a moustache, so the loop does nothing there.
    const Strands moustache = GetMustache();
    for (std::size_t i = 0; i < moustache.size(); ++i) {
        moustache[i]->SetRazorTexture(lip.at(i));
        moustache[i]->SetOrdering(true, true);
        moustache[i]->EyesZoneOn = true;
    }
}

void HairHead::CreateStrands() {
    // The moustache is the last row, so leaving it out shifts no other strand's index.
    for (std::size_t row = 0; row < (HasMoustache() ? rows.size() : kMoustacheRow); ++row) {
        if (std::ssize(rows[row].guides) < kControlPointCount)
            throw Error{Concat("the ", kStrandRows[row].name, " needs four points")};
        // The path yields one root per strand but is divided by the row's segments. The moustache
        // has 15 strands on 30 segments, so its last root is at 14/30 and the row covers just
        // under half of the curve.
        rows[row].path = BezierPath{kStrandRows[row].count};
        rows[row].path.SetSegmentPerCurve(kStrandRows[row].segments);
        for (int k = 0; k < kStrandRows[row].count; ++k) {
            const int index = static_cast<int>(_listAllHair.size());
            const auto strand = Instantiate(row == kMoustacheRow ? BaffoPrefab : HairObjectPrefab, Owner());
            // Keeps the order of the children equal to that of the list.
            strand->SetSiblingIndex(index);
            strand->SetName(Concat(row == kMoustacheRow ? "Baffo_" : "HairObject_", index + 1));
            OrluxBehaviour::MoveToLayer(*strand, Owner().Layer());
            _listAllHair.push_back(strand->GetComponent<HairObject>());
        }
    }
}

// Rear strands carry no stubble and go behind the head. An animal replaces this step entirely.
void HairHead::PlaceLowerHair() {
    for (const auto& strand : GetLowerHair()) {
        strand->SetRazorTexture(nullptr);
        SetDepth(*strand, kRearDepth);
        strand->SetOrdering(false, false);
    }
}

HairHead::Stubble HairHead::StubbleUnder(const Ref<SceneObject>& parent) {
    return parent ? parent->GetComponentsInChildren<SpriteRenderer>() : Stubble{};
}

void HairHead::OnLateUpdate() {
    FollowScalp();
}

void HairHead::FollowScalp() {
    // One iterator runs through all rows. Each path gives as many roots as its row has strands, so
    // the next row starts at its own first strand.
    auto strand = _listAllHair.begin();
    for (Row& row : rows) {
        // Ends the walk before a moustache row that has no strands, whose guides may not be set.
        if (strand == _listAllHair.end()) return;
        std::array<Vec3, kControlPointCount> points;
        for (int i = 0; i < kControlPointCount; ++i)
            points[i] = Owner().InverseTransformPoint(row.guides[i]->Position());
        row.path.SetControlPoints(points);
        for (const Vec3& root : row.path.GetDrawingPoints0()) {
            SceneObject& object = (*strand++)->Owner();
            object.SetLocalPosition({root.x, root.y, object.LocalPosition().z});
        }
    }
}

void HairHead::OnUpdate() {
    const auto push = [this](float value, float& pushed, void (HairObject::*set)(float)) {
        // Stores the new value and compares the old one, so strands hear of a factor only when it
        // changes. The stored values begin at 0, so a factor left at 0 is not sent.
        if (std::exchange(pushed, value) == value) return;
        for (const auto& strand : _listAllHair) (*strand.*set)(value);
    };
    push(CurlyFactorVariance, _curlyFactorVariance, &HairObject::setCurlyVariance);
    push(CurlyFactorFrequency, _curlyFactorFrequency, &HairObject::setCurlyFrequency);
    push(WavyFactor, _wavyFactor, &HairObject::setCurly);
}

HairHead::Strands HairHead::HairListSelector(HairListType lType) const {
    const Strands all = _listAllHair;
    // Before the first frame the fixed counts below would reach past the end of the list.
    if (all.empty()) return all;
    // With a moustache there are 141 strands: UPPER is 0 to 75, LOWER 76 to 125 and MUSTACHE 126
    // to 140.
    switch (lType) {
        case HairListType::ALL: return all;
        case HairListType::UPPER: return all.first(kFrontStrandCount);
        case HairListType::LOWER: return all.first(kHairStrandCount).subspan(kFrontStrandCount);
        case HairListType::MUSTACHE: return all.subspan(kHairStrandCount);
        default: return all.first(kHairStrandCount);
    }
}

void HairHead::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                       const Param& param) {
    if (event == EventGame::evMakeHairDirty) {
        for (const auto& strand : GetHair()) strand->DirtyHair();
    } else if (event == EventGame::evLightningBoltOn) {
        for (const auto& strand : _listAllHair) strand->BoltHair();
    } else if (event == EventGame::evBubbledHair) {
        CountBubbledHair(param.Get<bool>());
    } else if (event == EventGame::evForcePhon) {
        Start(ForcedBlow(param.Get<Vec2>()));
    } else {
        // Both texture events land here; the event decides how the strand applies the answer.
        AnswerTextureRequest(event, tag, sender.As<HairObject>(), param.Get<TextureInfo>());
    }
}

void HairHead::AnswerTextureRequest(const EventBase& event, std::string_view tag,
                                    const Ref<HairObject>& strand, const TextureInfo& info) const {
    if (!strand) return LogError("Sender nullo!");
    const auto texture = GetTexture(info.materialIndex, info.curlIndex, info.type, info.isBelowHalf);
    event == EventGame::evAskForTexture ? strand->SetNewTexture(texture, tag)
                                        : strand->SetNewTextureDirectly(texture, tag);
}

std::shared_ptr<Texture> HairHead::GetTexture(int index, int curl, Texture_Type tipo, bool shortTex) const {
    return textureHandler->GetHairTex(index, curl, tipo, shortTex);
}

std::shared_ptr<Texture> HairHead::GetBase(int index) const {
    return textureHandler->GetHairBaseTex(index);
}

void HairHead::CountBubbledHair(bool gained) {
    CounterBubbledHair += gained ? 1 : -1;
    // With all hair at 12 the threshold is 0.2, so 26 of the 126 strands must foam; 25 give 0.198.
    // At the shortest cut 13 are enough.
    if (static_cast<float>(CounterBubbledHair) / kHairStrandCount <= CalculateThreshold()) return;
    for (const auto& strand : GetHair()) strand->SetCleanFlag();
}

Routine HairHead::ForcedBlow(Vec2 from) {
    constexpr float kBlowTime = 1, kLooseTime = 3.5f;  // seconds
    // The blow is repeated every frame for one second, from the same point.
    for (const double start = Now(); Now() - start < kBlowTime; co_await NextFrame{}) {
        for (const auto& strand : _listAllHair) {
            strand->LockActiveForTime(kLooseTime);
            strand->HairDry(from);
        }
    }
}

Routine HairHead::DripAndDust() {
    constexpr float kShortestWait = 0.45f, kLongestWait = 2;  // seconds
    constexpr int kStrandsChecked = 5;
    const int count = static_cast<int>(_listAllHair.size());
    for (;;) {
        co_await Seconds(RandomRange(kShortestWait, kLongestWait));
        for (int i = 0; i < kStrandsChecked; ++i) {
            // Drops and dust draw their strands separately, and a strand may come up more than
            // once in a round.
            _listAllHair[RandomRange(0, count)]->DropsCheck();
            _listAllHair[RandomRange(0, count)]->DustCheck();
        }
    }
}

float HairHead::GetAverageHairLength() const {
    float sum = 0;
    for (const auto& strand : GetHair()) sum += strand->GetLength();
    // The divisor is the fixed 126, so with no strands yet the answer is 0 and not a division by
    // zero.
    return sum / kHairStrandCount;
}

std::string HairHead::GetDominantColor() const {
    std::vector<std::string> codes;
    for (const auto& strand : GetHair()) {
        if (!strand->IsHairVisible() || strand->HairBehind()) continue;
        // Trimming only tests for blank codes; the code that gets a vote is kept as the strand
        // gave it.
        if (std::string code = strand->GetDominantColorCode(); !Trim(code).empty())
            codes.push_back(std::move(code));
    }
    return codes.empty() ? "NOT_SET" : MostFrequentCode(codes);
}

bool HairHead::IsThereAlmostOneMustache() const {
    return std::ranges::any_of(GetMustache(),
                               [](const auto& strand) { return strand->LineRenderer()->IsMeshVisible(); });
}

float HairHead::CalculateThreshold() const {
    constexpr float kShortest = 0.1f, kLongest = 0.2f;
    return kShortest + (kLongest - kShortest) * (GetAverageHairLength() - kMinHairCutLength) /
                           (kMaxHairLength - kMinHairCutLength);
}

void HairHeadAnimal::Describe(Fields& fields) {
    HairHead::Describe(fields);
    fields("RazorHairBelow", RazorHairBelow);
}

// The suffix goes before the last ".json". Without one, rfind gives npos, which min turns into the
// end of the string.
std::string HairHeadAnimal::PresetFor(const std::string& style) const {
    // A human's rear strands point upwards, and on an animal would cover the face.
    return std::string{style}.insert(std::min(style.rfind(".json"), style.size()), kAnimalPresetSuffix);
}

// Does not call the base version, so fur gets stubble and its own sorting layer instead of the
// rear depth. RazorHairBelow must hold a sprite for each of the 50 strands.
void HairHeadAnimal::PlaceLowerHair() {
    const Stubble stubble = StubbleUnder(RazorHairBelow);
    const Strands fur = GetLowerHair();
    for (std::size_t i = 0; i < fur.size(); ++i) {
        fur[i]->SetRazorTexture(stubble.at(i));
        fur[i]->LineRenderer()->SetSorting("AccessoriBaffi", kFurOrder);
        fur[i]->EyesZoneOn = true;
    }
}

}  // namespace ringlets
