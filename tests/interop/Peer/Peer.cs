// The Mono peer of the data-file tests: the platform's own binary serializer reading and
// writing the same record classes as the game, in an assembly named Hexscape.
//   mono Hexscape.exe write SAMPLE FILE   serialize the named sample graph into FILE
//   mono Hexscape.exe read FILE           deserialize FILE and print its graph as text
//   mono Hexscape.exe print SAMPLE        print the named sample graph as text
//   mono Hexscape.exe rewrite IN OUT      deserialize IN and serialize it again into OUT
// A sample is a static method marked [Sample("name")] that returns the graph; add classes
// and samples in files of their own next to this one (TestRecords.cs shows how).
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[AttributeUsage(AttributeTargets.Method)]
public sealed class SampleAttribute : Attribute {
    public readonly string Name;
    public SampleAttribute(string name) { Name = name; }
}

// Finds the game's classes in this assembly whatever version the file names.
sealed class GameBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (new AssemblyName(assemblyName).Name != "Hexscape") return null;
        return typeof(GameBinder).Assembly.GetType(typeName, true);
    }
}

static class Peer {
    static int Main(string[] args) {
        try {
            string command = args.Length > 0 ? args[0] : "";
            if (command == "write" && args.Length == 3) { Write(MakeSample(args[1]), args[2]); return 0; }
            if (command == "read" && args.Length == 2) { Console.Write(Print(Read(args[1]))); return 0; }
            if (command == "print" && args.Length == 2) { Console.Write(Print(MakeSample(args[1]))); return 0; }
            if (command == "rewrite" && args.Length == 3) { Write(Read(args[1]), args[2]); return 0; }
            Console.Error.WriteLine("usage: Hexscape.exe write SAMPLE FILE | read FILE | print SAMPLE | rewrite IN OUT");
            return 2;
        } catch (Exception error) {
            Console.Error.WriteLine(error);
            return 1;
        }
    }

    static BinaryFormatter Formatter() { return new BinaryFormatter { Binder = new GameBinder() }; }

    static object Read(string path) {
        using (var stream = File.OpenRead(path)) return Formatter().Deserialize(stream);
    }

    static void Write(object graph, string path) {
        using (var stream = File.Create(path)) Formatter().Serialize(stream, graph);
    }

    static object MakeSample(string name) {
        foreach (var type in typeof(Peer).Assembly.GetTypes()) {
            foreach (var method in type.GetMethods(BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic)) {
                var sample = method.GetCustomAttribute<SampleAttribute>();
                if (sample != null && sample.Name == name) return method.Invoke(null, null);
            }
        }
        throw new ArgumentException("no sample named " + name);
    }

    // The graph as text, one member a line: records with their class, fields in declaration
    // order; a shared object is numbered where it first appears ("@1") and named after.
    static string Print(object graph) {
        var text = new StringBuilder();
        var seen = new Dictionary<object, int>(new IdentityComparer());
        PrintValue(graph, 0, text, seen);
        return text.ToString();
    }

    static void PrintValue(object value, int depth, StringBuilder text, Dictionary<object, int> seen) {
        string indent = new string(' ', 2 * (depth + 1));
        if (value == null) { text.Append("null\n"); return; }
        var type = value.GetType();
        if (value is string s) { text.Append('"').Append(s).Append("\"\n"); return; }
        if (value is float f) { text.Append(f.ToString("R", CultureInfo.InvariantCulture)).Append('\n'); return; }
        if (value is bool b) { text.Append(b ? "true\n" : "false\n"); return; }
        if (type.IsEnum) { text.Append(type.FullName).Append('.').Append(value).Append(" (").Append(Convert.ToInt64(value)).Append(")\n"); return; }
        if (type.IsPrimitive) { text.Append(Convert.ToString(value, CultureInfo.InvariantCulture)).Append('\n'); return; }
        if (!type.IsValueType) {
            if (seen.TryGetValue(value, out int id)) { text.Append('@').Append(id).Append('\n'); return; }
            seen[value] = seen.Count + 1;
            text.Append('@').Append(seen.Count).Append(' ');
        }
        if (value is IDictionary dictionary) {
            text.Append("dictionary of ").Append(dictionary.Count).Append('\n');
            foreach (DictionaryEntry entry in dictionary) {
                text.Append(indent).Append("key: ");
                PrintValue(entry.Key, depth + 1, text, seen);
                text.Append(indent).Append("value: ");
                PrintValue(entry.Value, depth + 1, text, seen);
            }
            return;
        }
        if (value is Array array) {
            text.Append("array of ").Append(array.Length).Append('\n');
            for (int i = 0; i < array.Length; ++i) {
                text.Append(indent).Append('[').Append(i).Append("]: ");
                PrintValue(array.GetValue(i), depth + 1, text, seen);
            }
            return;
        }
        text.Append(type.FullName).Append('\n');
        var fields = type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)
                         .OrderBy(field => field.MetadataToken);
        foreach (var field in fields) {
            text.Append(indent).Append(field.Name).Append(": ");
            PrintValue(field.GetValue(value), depth + 1, text, seen);
        }
    }

    sealed class IdentityComparer : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object value) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(value); }
    }
}
