// The player's data directory in the browser's persistent storage: a folder of Emscripten's
// file system kept in IndexedDB (IDBFS). Mount reads what earlier visits kept and then
// calls `ready`; after that every change of a player's file (Runtime::StorageFiles) copies
// the folder back to IndexedDB, one copy at a time, so a reload loses nothing that was saved.
// The page sees `Module.hexscapeStorage` ({saves, pending}) to know when a copy is done.
//   WebStorage::Mount("/data", [] { ...start the game... });
#pragma once

namespace Backends {

class WebStorage {
public:
    using Ready = void (*)(bool loaded);
    // `loaded` is false when the browser's storage could not be read (a private window
    // without IndexedDB): the game then runs with files that last only this visit.
    static void Mount(const char* folder, Ready ready);
    // Copies the folder to IndexedDB now (or once the copy under way is done).
    static void Save();
};

}  // namespace Backends
