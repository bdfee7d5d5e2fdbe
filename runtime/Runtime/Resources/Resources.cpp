/*
 * Turns JSON files into shared asset objects through a table of readers keyed by type name. A load
 * checks the cache, resolves the path to a file, parses it and hands the root node to the reader
 * registered for its "type". That reader may load further assets, so loading is re-entrant, and a
 * set of paths in progress catches cycles. Readers, cache and that set live in one process-wide
 * state, and an asset enters the cache only after its reading has fully succeeded.
 */
#include "Runtime/Resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "Runtime/Core/Errors.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/AssetReader.h"

namespace Runtime {
namespace {

struct Registration {
    // Compared when a name is registered again, to tell a harmless repeat from a clash between two
    // classes.
    std::type_index type;
    Resources::AnyReader reader;
};

struct ResourceState {
    std::map<std::string, Registration, std::less<>> readers;
    // Keyed by resource path, not by file; holding shared pointers keeps assets alive until the
    // cache is cleared.
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
    std::filesystem::path loadedRoot;
    std::set<std::string, std::less<>> loading;
};

ResourceState& State() {
    // Built on first use, so a registration made during static initialisation already finds it
    // constructed.
    static ResourceState state;
    return state;
}

// Drops what was loaded from another assets root.
void FollowRoot(ResourceState& state) {
    std::filesystem::path root = AssetPaths::Root();
    // Registered readers survive a change of root; only the cached assets depend on it.
    if (root != state.loadedRoot) {
        state.loaded.clear();
        state.loadedRoot = std::move(root);
    }
}

std::string LastSegment(std::string_view path) {
    // "DataObjects/Cell Types/Common" gives "Common"; a path without a slash is returned whole.
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithoutParseErrorPrefix(std::string text) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
    if (!text.empty() && text.front() == '[') {
        // The 2 covers the "] " itself, so "[json.exception.parse_error.101] parse error" becomes
        // "parse error".
        auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

// Keeps a path in the set of assets being read while its reader runs, so that an asset
// that leads back to itself is reported instead of recursing forever.
class LoadingGuard {
public:
    LoadingGuard(ResourceState& state, const std::string& path) : state(state), path(path) {
        state.loading.insert(path);
    }
    // Runs also when the reader throws; otherwise a later retry of the same path would be reported
    // as a cycle.
    ~LoadingGuard() { state.loading.erase(path); }

private:
    ResourceState& state;
    std::string path;
};

std::shared_ptr<Asset> ReadAssetFile(ResourceState& state, const std::string& resourcePath,
                                     const std::filesystem::path& file) {
    auto document = std::make_shared<AssetReader::Document>();
    document->file = file.string();
    document->resourcePath = resourcePath;
    document->assetName = LastSegment(resourcePath);

    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(document->file, "", "the file cannot be opened");
    std::stringstream text;
    text << stream.rdbuf();
    if (stream.bad()) throw AssetError(document->file, "", "the file cannot be read");
    try {
        document->root = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        throw AssetError(document->file, "",
                         "not valid JSON: " + WithoutParseErrorPrefix(error.what()));
    }

    AssetReader root(document);
    // A document such as [1, 2] is valid JSON but has no members, so it is refused before "type"
    // is looked up.
    if (!document->root.is_object()) root.Fail("expected a JSON object");
    const std::string typeName = root.String("type");
    // This iterator is used while the reader runs, and a nested load may register more types
    // meanwhile. Inserting into a std::map leaves iterators valid; a container that moves its
    // elements would break this.
    auto registration = state.readers.find(typeName);
    if (registration == state.readers.end())
        root.Fail("type", "unknown asset type \"" + typeName + "\"");

    std::shared_ptr<Asset> asset;
    {
        LoadingGuard guard(state, resourcePath);
        try {
            asset = registration->second.reader(root);
        } catch (const nlohmann::json::exception& error) {
            // Gives JSON library errors raised inside a reader the file name; exceptions of other
            // kinds pass through unchanged.
            throw AssetError(document->file, "", WithoutParseErrorPrefix(error.what()));
        }
    }
    if (!asset) root.Fail("the asset's reader produced nothing");
    // Has to follow the reader, whose lookups fill the document's read set. A throw here also
    // keeps the asset out of the cache.
    AssetReader::CheckAllRead(*document);
    return asset;
}

}  // namespace

void Resources::RegisterReader(const std::string& typeName, std::type_index type,
                               AnyReader reader) {
    auto& readers = State().readers;
    auto found = readers.find(typeName);
    if (found != readers.end()) {
        // The reader passed in this time is dropped.
        if (found->second.type == type) return;
        throw InvalidOperationError("Asset type \"" + typeName +
                                    "\" is already registered for another class");
    }
    readers.emplace(typeName, Registration{type, std::move(reader)});
}

bool Resources::IsRegistered(const std::string& typeName) {
    return State().readers.count(typeName) > 0;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view resourcePath) {
    ResourceState& state = State();
    // Must precede the cache lookup, or an asset from the previous root could be returned.
    FollowRoot(state);
    const std::string path(resourcePath);
    if (auto found = state.loaded.find(path); found != state.loaded.end()) return found->second;

    const std::filesystem::path file = AssetPaths::FileOf(path);
    std::error_code error;
    // With the error code, a failing file query counts as "no file" instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
    // If A refers to B and B back to A, the second request for A finds it in progress but not yet
    // cached, and ends here.
    if (state.loading.count(path))
        throw AssetError(file.string(), "", "the asset refers back to itself");

    std::shared_ptr<Asset> asset = ReadAssetFile(state, path, file);
    // Name and path are assigned after the reader has returned, so a reader that needs them takes
    // them from its AssetReader.
    asset->name = LastSegment(path);
    asset->resourcePath = path;
    // Nested loads may have changed the cache since the lookup above, so the insertion starts
    // afresh from the path.
    state.loaded.emplace(path, asset);
    return asset;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> paths;
    const std::filesystem::path directory = AssetPaths::FolderOf(folder);
    std::error_code error;
    if (directory.empty() || !std::filesystem::is_directory(directory, error)) return paths;
    std::string prefix(folder);
    // "Prefabs/Cells" and "Prefabs/Cells/" thus list the same paths, such as
    // "Prefabs/Cells/Forest".
    if (prefix.back() != '/') prefix += '/';
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".json") continue;
        std::string path = prefix + entry.path().stem().string();
        if (AssetPaths::IsValid(path)) paths.push_back(std::move(path));
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Looks at the disk only, so a malformed file still counts as existing.
bool Resources::Exists(std::string_view resourcePath) {
    const std::filesystem::path file = AssetPaths::FileOf(resourcePath);
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// Assets still held elsewhere live on, and a later load then creates a second, separate object for
// the same path.
void Resources::UnloadAll() { State().loaded.clear(); }

void Resources::ThrowWrongClass(std::string_view resourcePath, const Asset& asset,
                                const std::string& expected) {
    throw AssetError(AssetPaths::FileOf(resourcePath).string(), "type",
                     "is a " + asset.ClassName() + ", expected a " + expected);
}

}  // namespace Runtime
