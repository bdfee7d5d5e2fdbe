// Mono's side of bench/SaveLoad.cpp: the platform's binary serializer saving and loading the
// same saved game (SavedGameSample.MakeBoard, tests/interop/Peer/SavedGame.cs) to and from
// memory. Prints the mean time of one save and one load in milliseconds and the file's size.
//   mono SaveLoadMono.exe TILES ROUNDS
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class SaveLoadMono {
    static int Main(string[] args) {
        int tiles = int.Parse(args[0]);
        int rounds = int.Parse(args[1]);
        var game = SavedGameSample.MakeBoard(tiles);
        var formatter = new BinaryFormatter();
        byte[] file = null;
        object loaded = null;
        Func<Action, double> time = action => {
            for (int i = 0; i < 2; ++i) action();  // warm up
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < rounds; ++i) action();
            return clock.Elapsed.TotalMilliseconds / rounds;
        };
        double save = time(() => {
            using (var stream = new MemoryStream()) { formatter.Serialize(stream, game); file = stream.ToArray(); }
        });
        double load = time(() => {
            using (var stream = new MemoryStream(file)) loaded = formatter.Deserialize(stream);
        });
        if (((Data.GameData)loaded).gridData.cells.Length != tiles) return 1;
        Console.WriteLine("save-ms " + save.ToString("R", System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("load-ms " + load.ToString("R", System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("bytes " + file.Length);
        return 0;
    }
}
