using System;
using System.Collections.Generic;
using System.Threading;
using Vantor;
using Codec = ProtoNetSerializeHelper;

public enum Mood { Calm, Cross = -2 }

public class Small {
    [FieldNumber(1)] public int Id { get; set; }
    [FieldNumber(2)] public long Time { get; set; }
    [FieldNumber(3)] public string Name { get; set; }
    [FieldNumber(4)] public float X { get; set; }
    [FieldNumber(5)] public float Y { get; set; }
}

public class Everything : ResponseMessage {
    [FieldNumber(90)] public override int RpcId { get; set; }
    [FieldNumber(1)] public int i32;
    [FieldNumber(2)] public long i64;
    [FieldNumber(3)] public uint u32;
    [FieldNumber(4)] public ulong u64;
    [FieldNumber(5, Format = NumberFormat.ZigZag)] public int s32;
    [FieldNumber(6, Format = NumberFormat.ZigZag)] public long s64;
    [FieldNumber(7, Format = NumberFormat.Fixed)] public uint f32;
    [FieldNumber(8, Format = NumberFormat.Fixed)] public ulong f64;
    [FieldNumber(9, Format = NumberFormat.Fixed)] public int sf32;
    [FieldNumber(10, Format = NumberFormat.Fixed)] public long sf64;
    [FieldNumber(11)] public float single;
    [FieldNumber(12)] public double wide;
    [FieldNumber(13)] public bool flag;
    [FieldNumber(14)] public Mood mood;
    [FieldNumber(15)] public string text;
    [FieldNumber(16)] public byte[] data;
    [FieldNumber(17)] public Everything inner;
    [FieldNumber(18, Format = NumberFormat.ZigZag, IsPacked = true)] public List<int> packed;
    [FieldNumber(19)] public double[] loose;
    [FieldNumber(20)] public List<string> Texts => texts;
    [FieldNumber(21)] public Small[] smalls;
    [FieldNumber(22)] public short narrow;
    [FieldNumber(23)] public int preset = 5;

    readonly List<string> texts = new List<string>();
}

public class Empty { }
public class Stranger { }
public class Outer { public class Login { [FieldNumber(1)] public int id = 7; } }
namespace Brindle { public class Login { [FieldNumber(1)] public int id; } }
public class Twice { [FieldNumber(1)] public int a; [FieldNumber(1)] public int b; }
public class Mapped { [FieldNumber(1)] public Dictionary<int, int> map; }

public class HotFixStart {
    public static void Start() {
        var codec = new Codec();
        codec.RegisterIDName(0x1234, typeof(Everything));
        codec.RegisterIDName(1, typeof(Small));
        codec.RegisterIDName(0x10002, typeof(Empty));
        codec.RegisterIDName(3, typeof(Brindle.Login));
    }

    public object Filled() => new Everything {
        RpcId = 9, i32 = -1, i64 = long.MinValue, u32 = uint.MaxValue, u64 = ulong.MaxValue, s32 = int.MinValue,
        s64 = -3, f32 = 4000000000, f64 = 1UL << 63, sf32 = -4, sf64 = -5, single = 1.5f, wide = -2.25, flag = true,
        mood = Mood.Cross, text = "旅人😀", data = new byte[] { 0, 255 },
        inner = new Everything { text = new string('x', 200) }, packed = new List<int> { -1, 0, 1, 2, 300 },
        loose = new[] { 0, 0.5 }, Texts = { "", "b" }, smalls = new[] { new Small { Id = 1 }, new Small() },
        narrow = -6, preset = 0,
    };

    static int handled;
    public Action<object> Handler() => message => handled += ((Small)message).Id;

    static string Hex(byte[] bytes) => bytes == null ? "null" : BitConverter.ToString(bytes);

    static string Failure(Action work) {
        try {
            work();
            return "none";
        } catch (Exception error) {
            return error.Message;
        }
    }

    public static void Encodes() {
        byte[] exact = new byte[4];
        var small = new Small { Id = 5 };
        int length;
        Log.Info((Codec.Encode(small, exact, out length) == exact) + " " + length + " " + Hex(exact));
        Log.Info(Hex(Codec.Encode(small, new byte[3], out length)) + " " + Hex(Codec.Encode(new Empty())));
        Log.Info(((Small)Codec.Decode(new byte[] { 0, 1, 8, 6, 255 }, 4)).Id + " " + (Codec.Decode(new byte[] { 9, 9 }, 2) == null));
        Log.Info(Hex(Codec.Encode(new Outer.Login(), exact, out length)));
        Codec.myLog = line => Log.Info("own " + line);
        Log.Info(Hex(Codec.Encode(new Outer.Login())));
        Log.Info(Hex(Codec.Encode(new Stranger(), exact, out length)) + " " + length);
        var cycle = new Everything();
        cycle.inner = cycle;
        Log.Info(Hex(Codec.Encode(cycle)) + " " + Hex(Codec.Encode(new Everything { smalls = new Small[1] })));
        new Codec().RegisterIDName(8, typeof(Small));
        Log.Info(Hex(Codec.Encode(small)) + " " + Codec.Decode(new byte[] { 0, 1 }, 2));
        Codec.AddDisableMsg(8);
        Log.Info(Codec.CheckMsg(small) + " " + Codec.CheckMsg(new Empty()) + " " + Codec.CheckMsg(new Stranger()));
        Codec.ClearDisableMsg();
        Log.Info(Codec.CheckMsg(small));
    }

    public static void Packs() {
        IMessagePacker packer = new ProtobufPacker();
        Log.Info(packer.DeserializeFrom<Small>(new byte[] { 255, 8, 3, 255 }, 1, 2).Id);
        Log.Info(packer.DeserializeFrom<Small>(packer.SerializeToText(new Small { Name = "n" })).Name);
        Log.Info(Failure(() => packer.SerializeToByteArray(new Twice())));
        Log.Info(Failure(() => packer.DeserializeFrom<Mapped>(new byte[0])));
        Log.Info(Failure(() => packer.DeserializeFrom<Small>(new byte[] { 8 })));
    }

    /// <summary>Allocates enough that collections fall in the middle of reads.</summary>
    public static void Churns() {
        var big = new Everything { smalls = new Small[2000] };
        for (int i = 0; i < big.smalls.Length; ++i) big.smalls[i] = new Small { Id = i, Name = "name " + i };
        string expected = Convert.ToBase64String(Codec.Encode(big));
        int wrong = 0;
        var threads = new List<Thread>();
        for (int t = 0; t < 3; ++t) {
            threads.Add(new Thread(() => {
                for (int i = 0; i < 40; ++i) {
                    byte[] unit = Codec.Encode(big);
                    if (Convert.ToBase64String(Codec.Encode(Codec.Decode(unit, unit.Length))) != expected)
                        Interlocked.Increment(ref wrong);
                }
            }));
            threads[t].Start();
        }
        threads.ForEach(thread => thread.Join());
        Log.Info("wrong " + wrong);
    }
}
