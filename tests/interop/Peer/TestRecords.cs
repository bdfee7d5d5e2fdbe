// The codec's test records (tests/support/SerializationRecords.h declares the same ones):
// the same full names, the same fields in the same order, the same sample values.
using System;
using System.Collections.Generic;

namespace Tests {

[Serializable] public enum Color { Red = 0, Green = 1, Blue = 7 }

[Serializable] public struct Spot { public int x; public int y; }

[Serializable] public class Leaf {
    public string name;
    public float weight;
    public Color color;
}

[Serializable] public class Sample {
    public bool flag;
    public int count;
    public uint total;
    public float ratio;
    public string title;
    public string note;
    public string missing;
    public Color color;
    public Spot spot;
    public Leaf kept;
    public Leaf first;
    public Leaf second;
    public Leaf none;
    public Spot[] spots;
    public Leaf[] leaves;
    public string[] names;
    public string[] labels;
    public Spot[] nothing;
}

[Serializable] public class Entry {
    public int value;
    public float progress;
    public Color tier;
    public bool isIndicatorActive;
}

[Serializable] public class Table {
    public bool isIndicatorActive;
    public Dictionary<Color, Entry> entries;
    public Dictionary<Color, uint> counts;
    public Dictionary<int, string> names;
    public Dictionary<string, int> scores;
    public Dictionary<Color, uint> empty;
}

static class TestSamples {
    [Sample("sample")]
    static object MakeSample() {
        var shared = new Leaf { name = "oak", weight = 2.5f, color = Color.Green };
        return new Sample {
            flag = true, count = -42, total = 4000000000u, ratio = 0.375f,
            title = "Hexscape \u00e9t\u00e9", note = "a note", missing = null, color = Color.Blue,
            spot = new Spot { x = 3, y = -4 },
            kept = new Leaf { name = "ash", weight = 0.125f, color = Color.Red }, first = shared, second = shared, none = null,
            spots = new[] { new Spot { x = 1, y = 2 }, new Spot { x = -5, y = 6 }, new Spot() },
            leaves = new[] { shared, null, new Leaf { name = "elm", weight = -1.0f, color = Color.Blue } },
            names = new[] { "north", "south", "north" },
            labels = new[] { "Forest", null, "Forest", "" },
            nothing = new Spot[0],
        };
    }

    [Sample("table")]
    static object MakeTable() {
        var table = new Table { isIndicatorActive = true };
        table.entries = new Dictionary<Color, Entry>();
        table.entries[Color.Blue] = new Entry { value = 12, progress = 0.5f, tier = Color.Green, isIndicatorActive = true };
        table.entries[Color.Red] = new Entry();
        table.entries[Color.Green] = new Entry { value = -3, progress = 1.0f, tier = Color.Blue };
        table.counts = new Dictionary<Color, uint> { [Color.Green] = 7, [Color.Red] = 4294967295u };
        table.names = new Dictionary<int, string> { [-1] = "minus one", [2] = "two" };
        table.scores = new Dictionary<string, int> { ["beta"] = -8, ["alpha"] = 3 };
        table.empty = new Dictionary<Color, uint>();
        return table;
    }
}

}
