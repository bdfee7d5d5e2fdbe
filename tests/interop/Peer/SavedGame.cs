// The saved game's record classes as the game declares them (game/Data/GameData.h,
// GridData.h, CellData.h, CameraData.h, ExtremePoints.h, Point.h and QuestState): the same
// full names, fields in the same order. CellData writes and reads itself through its own
// member list, as the game's tile record does. SavedGameSample.MakeSample is the graph of
// tests/support/SavedGameSample.h; MakeBoard builds the same boards as SavedGameSample::Board.
using System;
using System.Runtime.Serialization;

namespace Data {

[Serializable] public struct Point { public int x; public int y; }

[Serializable] public class ExtremePoints {
    public float minX;
    public float maxX;
    public float minZ;
    public float maxZ;
    public int addHorizontalBorder;
    public int addVerticalBorder;
    public float xRatio = 1.5f;
    public float zRatio = 1.7320508f;
}

[Serializable] public class CameraData {
    public ExtremePoints extremePoints;
}

[Serializable] public class GameData {
    public uint score;
    public uint cellsCount;
    public int cellsLeft;
    public int timeLeft;
    public bool canContinue;
    public GridData gridData;
    public CameraData cameraData;
}

}

[Serializable] public enum QuestState { None = 0, Active = 1, Completed = 2, Failed = 3 }

[Serializable] public class GridData {
    public Data.Point[] points;
    public CellData[] cells;
}

[Serializable] public class CellData : ISerializable {
    public int rotation;
    public Data.Point point;
    public string cellType;
    public string prefab;
    public string questDescriptor;
    public Data.Point[] sectionPoints;
    public QuestState questState;
    public int cellsToConnect;
    public string[] sections;

    public CellData() {}

    // Members by name, in whatever order the file holds them; others are ignored.
    protected CellData(SerializationInfo info, StreamingContext context) {
        foreach (SerializationEntry entry in info) {
            switch (entry.Name) {
                case "rotation": rotation = Convert.ToInt32(entry.Value); break;
                case "point": point = (Data.Point)entry.Value; break;
                case "cellType": cellType = (string)entry.Value; break;
                case "prefab": prefab = (string)entry.Value; break;
                case "questDescriptor": questDescriptor = (string)entry.Value; break;
                case "sectionPoints": sectionPoints = (Data.Point[])entry.Value; break;
                case "questState": questState = (QuestState)Convert.ToInt32(entry.Value); break;
                case "cellsToConnect": cellsToConnect = Convert.ToInt32(entry.Value); break;
                case "sections": sections = (string[])entry.Value; break;
            }
        }
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.AddValue("rotation", rotation);
        info.AddValue("point", point);
        info.AddValue("cellType", cellType, typeof(string));
        info.AddValue("prefab", prefab, typeof(string));
        info.AddValue("questDescriptor", questDescriptor, typeof(string));
        info.AddValue("sectionPoints", sectionPoints);
        info.AddValue("questState", questState);
        info.AddValue("cellsToConnect", cellsToConnect);
        info.AddValue("sections", sections);
    }
}

static class SavedGameSample {
    static readonly Data.Point[] Directions = {
        new Data.Point { x = 0, y = -1 }, new Data.Point { x = 1, y = -1 }, new Data.Point { x = 1, y = 0 },
        new Data.Point { x = 0, y = 1 }, new Data.Point { x = -1, y = 1 }, new Data.Point { x = -1, y = 0 },
    };

    static CellData Tile(int x, int y, int rotation, string prefab, string[] sections) {
        var names = new string[sections.Length];
        for (int i = 0; i < sections.Length; ++i)
            names[i] = sections[i] == null ? null : "DataObjects/Cell Sections/" + sections[i];
        return new CellData {
            rotation = rotation, point = new Data.Point { x = x, y = y },
            cellType = "DataObjects/Cell Types/Common", prefab = "Prefabs/Cells/" + prefab,
            sectionPoints = (Data.Point[])Directions.Clone(), sections = names,
        };
    }

    [Sample("saved-game")]
    static object MakeSample() {
        var quest = Tile(0, 1, 5, "Quest Farm", new[] { "Farm", "Farm", "Farm", "Farm", "Forest", "Forest" });
        quest.questDescriptor = "DataObjects/Quests/Farm 4";
        quest.questState = QuestState.Active;
        quest.cellsToConnect = 5;
        var done = Tile(-1, 0, 0, "Quest Farm", new[] { "Farm", "Farm", "Farm", "Farm", "Forest", "Forest" });
        done.questDescriptor = "DataObjects/Quests/Farm 4";
        done.questState = QuestState.Completed;
        done.cellsToConnect = 4;
        var cells = new[] {
            Tile(0, 0, 0, "Forest Full", new[] { "Forest", "Forest", "Forest", "Forest", "Forest", "Forest" }),
            Tile(1, -1, 2, "Bridge", new[] { "River", "Road", "Farm", "River", null, "Farm" }),
            quest, done,
        };
        var points = new Data.Point[cells.Length];
        for (int i = 0; i < cells.Length; ++i) points[i] = cells[i].point;
        return new Data.GameData {
            score = 340, cellsCount = 25, cellsLeft = 12, timeLeft = 0, canContinue = true,
            gridData = new GridData { points = points, cells = cells },
            cameraData = new Data.CameraData { extremePoints = new Data.ExtremePoints {
                minX = -3.75f, maxX = 4.5f, minZ = -6.0621777f, maxZ = 5.1961527f,
                addHorizontalBorder = 2, addVerticalBorder = 3, xRatio = 1.5f, zRatio = 1.7320508f } },
        };
    }

    // A game of `count` tiles on rows of 100 from (-50, -50), as SavedGameSample::Board makes it.
    public static Data.GameData MakeBoard(int count) {
        string[] kinds = { "Forest Full", "Bridge", "Farm Full", "Quest Farm" };
        var cells = new CellData[count];
        var points = new Data.Point[count];
        for (int i = 0; i < count; ++i) {
            int x = i % 100 - 50, y = i / 100 - 50;
            string prefab = kinds[i % kinds.Length];
            cells[i] = Tile(x, y, i % 6, prefab, new[] { "Farm", "Forest", "River", "Road", "House", null });
            if (prefab == "Quest Farm") {
                cells[i].questDescriptor = "DataObjects/Quests/Farm 4";
                cells[i].questState = (QuestState)(i % 3 + 1);
                cells[i].cellsToConnect = 4 + i % 5;
            }
            points[i] = cells[i].point;
        }
        return new Data.GameData {
            score = (uint)count * 20, cellsCount = (uint)count, cellsLeft = 7, canContinue = true,
            gridData = new GridData { points = points, cells = cells },
            cameraData = new Data.CameraData { extremePoints = new Data.ExtremePoints() },
        };
    }

    [Sample("board-100")]
    static object MakeBoard100() { return MakeBoard(100); }
}
