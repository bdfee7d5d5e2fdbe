// The data-file layer: a record written as one file of the data directory and read back,
// what a missing, empty, damaged or truncated file gives, and asset references as paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentAssets.h"
#include "Data/GameData.h"
#include "Definitions/CellSection.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Utils/AssetSerializer.h"
#include "Utils/GameDataLoader.h"
#include "support/TemporaryDirectory.h"

namespace {

// Gives each test a data directory of its own. The directory is a global setting, so it is pointed
// at the temporary folder on construction and set back to an empty path on destruction; the
// destructor body runs before the members go, so the folder still exists at that moment.
class DataLoaderTest : public testing::Test {
protected:
    DataLoaderTest() { Runtime::StoragePaths::SetDataDirectory(folder.Path()); }
    ~DataLoaderTest() override { Runtime::StoragePaths::SetDataDirectory({}); }

    std::filesystem::path File(const std::string& name) const { return folder.Path() / name; }
    // Writes past the loader, so a test can plant any content. Binary mode here and in ReadFile
    // keeps the bytes and their count exact on every platform.
    void WriteFile(const std::string& name, const std::string& content) const {
        std::ofstream(File(name), std::ios::binary) << content;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream stream(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    // Sets values that differ from one another, so that fields swapped on the way to the file or
    // back would show. The grid is present but left as constructed.
    static Data::GameData Sample() {
        Data::GameData data;
        data.score = 340;
        data.cellsCount = 25;
        data.cellsLeft = 12;
        data.canContinue = true;
        data.gridData = std::make_shared<GridData>();
        data.cameraData = std::make_shared<Data::CameraData>();
        data.cameraData->extremePoints.maxX = 4.5f;
        return data;
    }

    TemporaryDirectory folder;
    Utils::GameDataLoader loader;
    // Collects the log of one test, so the error counts below start from zero.
    Runtime::LogCapture log;
};

}  // namespace

TEST_F(DataLoaderTest, ARecordComesBackFromItsFile) {
    loader.Save(Sample(), "game.dat");
    EXPECT_TRUE(loader.Exists("game.dat"));
    const auto back = loader.Load("game.dat");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->score, 340u);
    EXPECT_EQ(back->cellsCount, 25u);
    EXPECT_EQ(back->cellsLeft, 12);
    EXPECT_TRUE(back->canContinue);
    ASSERT_NE(back->cameraData, nullptr);
    EXPECT_EQ(back->cameraData->extremePoints.maxX, 4.5f);
    EXPECT_EQ(Utils::GameDataLoader::GetPath("game.dat"), File("game.dat"));
}

TEST_F(DataLoaderTest, AMissingOrEmptyFileLoadsAsNothingAndIsNoError) {
    EXPECT_EQ(loader.Load("none.dat"), nullptr);
    WriteFile("empty.dat", "");
    // Load treats an empty file like a missing one and stays silent, whereas LoadOrKeepAside
    // reports the same file as an error.
    EXPECT_EQ(loader.Load("empty.dat"), nullptr);
    EXPECT_NO_THROW(loader.Clear("none.dat"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataLoaderTest, ASaveOverALongerFileLeavesExactlyTheNewGraph) {
    // The old content is far longer than the new record, so a save that wrote over it without
    // cutting the rest would leave a tail of 'x', seen in both the size and the last byte.
    WriteFile("game.dat", std::string(100000, 'x'));
    loader.Save(Sample(), "game.dat");
    const std::string bytes = ReadFile("game.dat");
    EXPECT_LT(bytes.size(), 100000u);
    EXPECT_EQ(bytes.back(), '\x0b') << "the file ends with the end record";
    EXPECT_NE(loader.Load("game.dat"), nullptr);
    // Nothing but the file itself is left in the folder (no temporary file).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(DataLoaderTest, AFileThatCannotBeUsedIsKeptAsideWithOneErrorLine) {
    struct Case {
        std::string content;
        // Only a part of the error line, searched for as a substring.
        std::string reason;
    };
    const Case cases[] = {
        {"", "the file is empty"},
        {"not a data file", "at byte 0"},
    };
    for (const Case& c : cases) {
        // The log lives as long as the test, so it is cleared for each case to count that case's
        // errors alone.
        log.Clear();
        WriteFile("game.dat", c.content);
        EXPECT_EQ(loader.LoadOrKeepAside("game.dat"), nullptr);
        // The file is moved, not copied: its name is free again for the next save.
        EXPECT_FALSE(std::filesystem::exists(File("game.dat")));
        ASSERT_EQ(log.Errors().size(), 1u) << c.reason;
        EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];
    }
    // Neither damaged file was overwritten or deleted.
    EXPECT_EQ(ReadFile("game.dat.unreadable-1"), "");
    // Both cases used the same name, so the number at the end has to grow; a fixed suffix would
    // have let the second file replace the first.
    EXPECT_EQ(ReadFile("game.dat.unreadable-2"), "not a data file");
}

TEST_F(DataLoaderTest, EveryTruncationOfAValidFileIsKeptAside) {
    loader.Save(Sample(), "game.dat");
    const std::string whole = ReadFile("game.dat");
    // Runs from 0 bytes to one byte short of the whole; the full length is left out because that
    // file is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFile("cut.dat", whole.substr(0, length));
        EXPECT_EQ(loader.LoadOrKeepAside("cut.dat"), nullptr) << length;
        EXPECT_FALSE(std::filesystem::exists(File("cut.dat"))) << length;
    }
    // The log is not cleared in the loop, so one error line per cut adds up to the number of bytes
    // in the whole file.
    EXPECT_EQ(log.Errors().size(), whole.size());
}

TEST_F(DataLoaderTest, AFileNameNeverLeavesTheDataDirectory) {
    // A name must be a plain file name. Even "a/b.dat", which would stay below the data directory,
    // is refused, as is the empty name.
    for (const char* name : {"../outside.dat", "", "a/b.dat", ".."})
        EXPECT_THROW(loader.Save(Sample(), name), Runtime::InvalidOperationError) << name;
}

TEST(AssetSerializer, AssetsArePathsInTheirFolder) {
    Content::ContentAssets::Register();
    Utils::AssetSerializer<CellSection> sections(CellSection::Folder);
    EXPECT_EQ(sections.Prefix(), "DataObjects/Cell Sections/");
    const auto forest = Runtime::Resources::Load<CellSection>("DataObjects/Cell Sections/Forest");
    ASSERT_NE(forest, nullptr);
    // The object becomes its path and the path leads back to the same object, not to an equal
    // copy.
    const std::optional<std::string> path = sections.Serialize(forest.get());
    EXPECT_EQ(path, "DataObjects/Cell Sections/Forest");
    EXPECT_EQ(sections.Deserialize(path), forest);

    // An absent asset survives as a null string; what names no section of the folder is none.
    EXPECT_EQ(sections.Serialize(nullptr), std::nullopt);
    // In order: no string, an unknown name, an asset of another folder, a path that begins with
    // the right prefix but climbs out through "..", and the prefix with no name after it. The
    // fourth shows that comparing the prefix alone is not enough.
    for (const std::optional<std::string>& other :
         {std::optional<std::string>(),
          std::optional<std::string>("DataObjects/Cell Sections/Frost"),
          std::optional<std::string>("DataObjects/Cell Types/Common"),
          std::optional<std::string>("DataObjects/Cell Sections/../Cell Types/Common"),
          std::optional<std::string>("DataObjects/Cell Sections/")})
        EXPECT_EQ(sections.Deserialize(other), nullptr) << other.value_or("null");

    // Without a prefix any asset is found by its path.
    Utils::AssetSerializer<> any;
    // The empty prefix lifts the folder limit, so the full path that was used above finds the same
    // asset.
    EXPECT_EQ(any.Prefix(), "");
    EXPECT_EQ(any.Deserialize("DataObjects/Cell Sections/Forest"), forest);
}
