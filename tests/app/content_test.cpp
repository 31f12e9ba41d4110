// Whatever the code, the tables and the skeletons name must be among the packed content. Other tests meet a
// missing picture or sound only on the paths that they happen to take.
#include <filesystem>
#include <regex>
#include <set>

#include "data/tables.h"
#include "engine/engine.h"
#include "support/game_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The first group of each match, on those lines below a folder that hold the hint.
Names namesIn(std::string_view folder, std::string_view hint, const std::string& pattern) {
    const std::regex wanted(pattern);
    Names names;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sourcePath(folder))) {
        const std::string text = readFile(file.path()).value_or("");
        for (const std::string_view line : split(text, '\n')) {
            if (!contains(line, hint) || trim(line).starts_with("//")) continue;
            for (std::cregex_iterator match(line.begin(), line.end(), wanted), end; match != end; ++match) {
                names.insert((*match)[1]);
            }
        }
    }
    return names;
}

template <class SoundingTable>
Names soundKeysOf(auto column) {
    Names keys;
    for (const std::string& row : SoundingTable::keys())
        keys.insert(SoundingTable::GetKeyAndType(row, column));
    return keys;
}

using Content = GameTest;

TEST_F(Content, EveryPictureThatTheCodeNamesExists) {
    std::string atlases;
    for (const fs::directory_entry& atlas : fs::directory_iterator(sourcePath("content/art"))) {
        if (atlas.is_directory()) atlases += (atlases.empty() ? "" : "|") + atlas.path().filename().string();
    }
    // A name that ends in "_" is completed as the game runs.
    const Names names = namesIn("src", "/", "\"((?:" + atlases + ")/\\w*[a-z0-9])\"");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Picture::exists(name) || hasTemplate(name)) << name;
}

TEST_F(Content, EveryPictureThatASkeletonWearsExists) {
    for (const fs::directory_entry& file : fs::directory_iterator(findDataFile("skeletons").value())) {
        for (const Attachment& attachment : loadRig(file.path().stem().string()).attachments) {
            EXPECT_TRUE(attachment.picture.empty() || Picture::exists(attachment.picture))
                << attachment.picture << " in " << file.path();
        }
    }
}

TEST_F(Content, EverySkeletonThatTheCodeNamesExists) {
    const Names names =
        namesIn("src", "(", R"re((?:<Skeleton>|<Animator>|AddToGameObject\w*)\((?:[^";]*, )?"(\w+)"\))re");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_NO_THROW(loadRig(name)) << name;
}

TEST_F(Content, EverySoundKeyHasAClip) {
    Names keys = namesIn("src", "ME(", R"re(Play\w*ME\("(\w+)"\))re");
    ASSERT_FALSE(keys.empty());
    keys.merge(soundKeysOf<DataGameObj>(DataGameObjType::s_SoundName));
    keys.merge(soundKeysOf<DataGameTop>(DataGameTopType::s_SoundName));
    keys.merge(soundKeysOf<DataGameDown>(DataGameDownType::s_SoundName));
    keys.merge(soundKeysOf<DataGameCollect>(DataGameCollectType::s_SoundName));
    keys.erase("");
    for (const std::string& key : DataGameAudio::keys()) keys.insert(key);
    for (const std::string& key : keys) {
        EXPECT_TRUE(SoundClip::find(DataGameAudio::GetKeyAndType(key, DataGameAudioType::name))) << key;
    }
}

}  // namespace
}  // namespace ostrel
