// Saved lists written and read by the runtime's own BinaryFormatter, the peer whose format the game's lists keep.
//   mono lists.exe write FOLDER        NAME.txt, the Base64 text as a preference holds it, and NAME.expected, what the
//                                      runtime says the list holds, for each list below
//   mono lists.exe check GAME_FOLDER   reads each GAME_FOLDER/NAME.txt that the game wrote and compares it with the list
//
// NAME.expected has a line "TYPE COUNT CAPACITY", then a line per item: "text " and the text, "null", a number, or a
// date-time's kind and ticks ("Utc 637134336000000000").
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Lists {
    static IEnumerable<KeyValuePair<string, IList>> All() {
        var cleared = new List<string> { "a", "b", "c", "d", "e" };
        cleared.Clear();
        var roomy = new List<string>(300) { "u0001", "u0002" };
        var manyIds = new List<string>();
        for (int i = 0; i < 100; ++i) manyIds.Add("u" + (1000000 + i * 7919));

        var moment = new DateTime(2027, 1, 5, 10, 0, 0);
        // Written while the local zone is Europe/Berlin, this is the first of the two 02:30s, which the runtime
        // marks with both kind bits set.
        var ambiguous = new DateTime(2021, 10, 31, 0, 30, 0, DateTimeKind.Utc).ToLocalTime();
        var roomyTimes = new List<DateTime>(100) { DateTime.SpecifyKind(moment, DateTimeKind.Utc) };

        return new Dictionary<string, IList> {
            ["texts-empty"] = new List<string>(),
            ["texts-cleared"] = cleared,
            ["texts-one"] = new List<string> { "xy" },
            ["texts-several"] = new List<string> { "u1234567", "", "u7654321", "u1234567", "a b" },
            ["texts-japanese"] = new List<string> { "ブリスケン", "机の上のバドミントン😀", "ｶﾀｶﾅ" },
            ["texts-long"] = new List<string> { new string('x', 127), new string('y', 128), new string('ー', 300) },
            ["texts-many"] = manyIds,
            ["texts-roomy"] = roomy,
            ["texts-five"] = new List<string> { "1", "2", "3", "4", "5" },
            ["texts-null"] = new List<string> { "first", null, "third" },
            ["texts-nulls"] = new List<string> { null, null, null, "u0004", null, null },
            ["texts-null-run"] = new List<string>(new string[300]) { "u0301" },
            ["times-empty"] = new List<DateTime>(),
            ["times-kinds"] = new List<DateTime> {
                DateTime.SpecifyKind(moment, DateTimeKind.Utc),
                DateTime.SpecifyKind(moment, DateTimeKind.Local),
                DateTime.SpecifyKind(moment, DateTimeKind.Unspecified),
                ambiguous,
            },
            ["times-edges"] = new List<DateTime> {
                DateTime.MinValue,
                DateTime.MaxValue,
                DateTime.SpecifyKind(DateTime.MaxValue, DateTimeKind.Utc),
                DateTime.SpecifyKind(DateTime.MaxValue, DateTimeKind.Local),
                DateTime.SpecifyKind(DateTime.MinValue, DateTimeKind.Local),
                new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc),
            },
            ["times-five"] = Enumerable.Range(0, 5).Select(day => moment.AddDays(day).AddTicks(day)).ToList(),
            ["times-roomy"] = roomyTimes,
            // The game keeps no list of numbers: this one must not read as a list of texts or times.
            ["numbers"] = new List<int> { 1, 2, 3 },
        };
    }

    static bool GameKeeps(IList list) {
        return list is List<string> || list is List<DateTime>;
    }

    static string Describe(IList list) {
        var text = new StringBuilder();
        var type = list.GetType().GetGenericArguments()[0];
        int capacity = (int)list.GetType().GetProperty("Capacity").GetValue(list);
        text.Append($"{type} {list.Count} {capacity}\n");
        foreach (object item in list) text.Append(Item(item)).Append('\n');
        return text.ToString();
    }

    static string Item(object item) {
        if (item == null) return "null";
        if (item is string s) {
            if (s.Contains('\n')) throw new ArgumentException("a text in a list has a line break");
            return "text " + s;
        }
        if (item is DateTime time) return $"{time.Kind} {time.Ticks}";
        return item.ToString();
    }

    // The buffer whole, zeros after the message included, as the game stores it.
    static string Serialize(IList list) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, list);
        return Convert.ToBase64String(stream.GetBuffer());
    }

    static int Write(string folder) {
        Directory.CreateDirectory(folder);
        var utf8 = new UTF8Encoding(false);
        foreach (var entry in All()) {
            File.WriteAllText(Path.Combine(folder, entry.Key + ".txt"), Serialize(entry.Value) + "\n", utf8);
            File.WriteAllText(Path.Combine(folder, entry.Key + ".expected"), Describe(entry.Value), utf8);
        }
        return 0;
    }

    // The game has no null text: it writes "" in its place. The capacity is its own.
    static string Difference(IList wanted, object read) {
        if (read == null || read.GetType() != wanted.GetType()) return $"read a {read?.GetType()}";
        var got = (IList)read;
        if (got.Count != wanted.Count) return $"read {got.Count} items for {wanted.Count}";
        for (int i = 0; i < got.Count; ++i) {
            string expected = Item(wanted[i] ?? ""), actual = Item(got[i]);
            if (expected != actual) return $"item {i} reads as \"{actual}\" for \"{expected}\"";
        }
        return null;
    }

    static int Check(string folder) {
        int passed = 0, failed = 0;
        foreach (var entry in All().Where(entry => GameKeeps(entry.Value))) {
            string file = Path.Combine(folder, entry.Key + ".txt");
            string difference;
            try {
                byte[] bytes = Convert.FromBase64String(File.ReadAllText(file).Trim());
                difference = Difference(entry.Value, new BinaryFormatter().Deserialize(new MemoryStream(bytes)));
            } catch (Exception e) {
                difference = e.GetType().Name + ": " + e.Message;
            }
            if (difference == null) ++passed; else ++failed;
            Console.WriteLine(difference == null ? $"ok      {entry.Key}" : $"FAILED  {entry.Key}: {difference}");
        }
        Console.WriteLine($"{passed} passed, {failed} failed");
        return failed == 0 ? 0 : 1;
    }

    static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") return Write(args[1]);
        if (args.Length == 2 && args[0] == "check") return Check(args[1]);
        Console.Error.WriteLine("usage: lists.exe write FOLDER | check GAME_FOLDER");
        return 2;
    }
}
