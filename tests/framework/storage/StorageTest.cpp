/*
 * Saves a small tree of components and loads it back, as plain JSON and as zipped bytes, then
 * tries damaged files, failing writes and name clashes with built-in resources. The fixture keeps
 * references to the components that take part, so a test can set their numbers, run the serializer
 * and compare the numbers as one string. Further cases cover raw compressed bytes and the saving
 * of preferences.
 */
#include "engine/assets/DataFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Zip.h"
#include "framework/storage/JSONSerializer.h"
#include "framework/storage/Serializer.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

// The smallest serializable component: SetJSONData fills the node that goes out, and GetJSONData
// takes the value from the node that comes in.
class Number final : public Component, public IJSONSerialization {
public:
    void SetJSONData(Json& node) override { node["value"] = value; }
    void GetJSONData(const Json& node) override { value = AsInt(Member(node, "value")); }

    int value = 0;
};

class StorageTest : public GameTest {
protected:
    StorageTest() {
        numbers.push_back(root->AddComponent<Number>());
        numbers.push_back(root->AddChild("First").AddComponent<Number>());
        // Bystander has no serializable component, so the branch below it is left out of the saved
        // tree. This Number is therefore not kept in the list.
        root->AddChild("Bystander").AddChild("Cut off").AddComponent<Number>();
        numbers.push_back(root->AddChild("Last").AddComponent<Number>());
    }

    void CountFrom(int first) {
        for (const auto& number : numbers) number->value = first++;
    }
    // Joins the numbers in tree order, so CountFrom(1) gives "123".
    std::string Values() const { return Concat(numbers[0]->value, numbers[1]->value, numbers[2]->value); }

    JSONSerializer& json = JSONSerializer::Instance();
    const Path folder = TheFiles().DataFolder();
    const Ref<SceneObject> root = CreateObject("Root");
    std::vector<Ref<Number>> numbers;
};

TEST_F(StorageTest, ATreeSurvivesBothFormats) {
    CountFrom(1);
    // The last argument chooses the zipped form, where the name "tree" gains the extension .bytes.
    // The plain form below is given its full name.
    ASSERT_TRUE(json.WriteJSON(root, "tree", true));
    ASSERT_TRUE(json.WriteJSON(root, "tree.json", false));
    EXPECT_EQ(Files::ReadText(folder / "tree.json"), R"({
 "value" : 1,
 "children" : [
  {
   "value" : 2
  },
  {
   "value" : 3
  }
 ]
})");
    EXPECT_TRUE(UnzipEntry(*Files::Read(folder / "tree.bytes"), "tree.bytes"));

    for (const char* name : {"tree.bytes", "tree.json"}) {
        // Sets 7, 8 and 9 first, so that "123" can come only from the file.
        CountFrom(7);
        EXPECT_TRUE(json.LoadJSON(root, name));
        EXPECT_EQ(Values(), "123") << name;
    }
}

TEST_F(StorageTest, AFileRepackedByTheZipCommandLoads) {
    const Path file = TheData().Find("saves/repacked.bytes").value();
    EXPECT_TRUE(json.LoadJSON(root, file.parent_path(), "repacked.bytes", true));
    EXPECT_EQ(Values(), "456");
}

TEST_F(StorageTest, ADamagedFileLeavesTheTreeAsItWas) {
    const auto zipped = [](const std::string& text) { return *ZipOneEntry("entry", ToBytes(text)); };
    Bytes truncated = zipped(R"({"value": 9})");
    truncated.resize(truncated.size() / 2);
    // In order: an empty file, a zip cut in half, an array where an object belongs, JSON that
    // breaks off, nesting 200,000 levels deep, and a valid object padded beyond the largest entry
    // allowed.
    const Bytes files[] = {{},
                           truncated,
                           zipped("[9]"),
                           zipped(R"({"value": 9, "children": [)"),
                           zipped(std::string(200'000, '[')),
                           zipped(R"({"value": 9})" + std::string(kLargestZipEntry, ' '))};
    CountFrom(1);
    for (const Bytes& file : files) {
        TheFiles().Write(folder / "bad.bytes", file);
        EXPECT_FALSE(json.LoadJSON(root, "bad.bytes"));
        // The number 9 in several of the files would show up here if a load changed the tree
        // before it failed.
        EXPECT_EQ(Values(), "123");
    }
    // Even valid JSON is refused when the object has nothing to load it into.
    EXPECT_FALSE(json.LoadJSON(root->FindChild("Bystander"), ToBytes("{}"), false));
}

TEST_F(StorageTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    CountFrom(1);
    json.WriteJSON(root, "tree", true);
    for (const auto failing : {Files::WriteStep::Create, Files::WriteStep::Fill, Files::WriteStep::Rename}) {
        // The hook refuses just one step of the write. Whichever step fails, the file saved
        // earlier must still load as 1, 2, 3.
        TheFiles().mayWrite = [failing](const Path&, Files::WriteStep step) { return step != failing; };
        CountFrom(7);
        EXPECT_FALSE(json.WriteJSON(root, "tree", true));
        EXPECT_TRUE(json.LoadJSON(root, "tree.bytes"));
        EXPECT_EQ(Values(), "123");
    }
    // Lifts the hook, so the next failure comes from the object and not from the disk.
    TheFiles().mayWrite = nullptr;
    EXPECT_FALSE(json.WriteJSON(root->FindChild("Bystander"), "bystander", false));
    EXPECT_FALSE(Files::Exists(folder / "bystander.json"));
}

TEST_F(StorageTest, AResourceShadowsAFileUnlessTheDiskIsForced) {
    constexpr char kName[] = "PERSONAGGIO_CHIRURGO_base.bytes";
    // Saves a file under a name that also belongs to a resource, with a text that tells the two
    // apart.
    Serializer::File().WriteCompress(folder / kName, "saved");
    EXPECT_THAT(json.ReadJSON(kName), testing::Optional(testing::StartsWith("{")));
    EXPECT_EQ(json.ReadJSON(kName, true), "saved");
    EXPECT_EQ(json.ReadJSON("missing.json"), std::nullopt);
}

TEST_F(StorageTest, CompressedBytesComeBackWithoutOnlyTheirByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark. The rest is not valid UTF-8 and
    // contains a zero, so handling it as text would damage it.
    Serializer::File().WriteCompress(folder / "a.bytes.txt", Bytes{0xEF, 0xBB, 0xBF, 0xFF, 0, 0x80});
    Bytes data;
    EXPECT_TRUE(Serializer::File().Read(folder / "a.bytes.txt", data));
    EXPECT_EQ(data, (Bytes{0xFF, 0, 0x80}));
}

TEST_F(StorageTest, APauseFlushesThePreferences) {
    Serializer::Init();
    ThePreferences().SetInt("Score", 4);
    Play("pause");
    // A separate Preferences object reads the stored value, not the one held in memory.
    EXPECT_EQ(Preferences{}.GetInt("Score"), 4);
}

}  // namespace

}  // namespace ringlets
