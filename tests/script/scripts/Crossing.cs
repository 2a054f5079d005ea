using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Reflection.Emit;
using System.Threading;
using Vantor;

public class HotFixStart {
    public static void Start() { }
}

/// <summary>Each public method is a test, which fails by throwing.</summary>
public static class Crossing {
    static Probe NewProbe() => new SceneObject("probe").Add<Probe>();

    static void Same<T>(T actual, T expected) {
        if (!Equals(actual, expected)) throw new Exception($"expected <{expected}>, got <{actual}>");
    }

    static void Throws<T>(string part, Action action) where T : Exception {
        try {
            action();
        } catch (T error) when (error.Message.Contains(part)) {
            return;
        }
        throw new Exception("expected an error with: " + part);
    }

    /// <summary>On a thread of its own, whose stack the collector cannot take for a reference afterwards.</summary>
    static void OnThread(Action action) {
        var thread = new Thread(() => action());
        thread.Start();
        thread.Join();
    }

    static void Collect() {
        GC.Collect();
        GC.WaitForPendingFinalizers();
        Probe.Step(0);
        GC.Collect();
    }

    public static void Values() {
        Probe probe = NewProbe();
        probe.text = "中😀";
        probe.big = long.MinValue;
        probe.mood = Mood.Wild;
        probe.bytes = new byte[] { 0, 255 };
        probe.weights = new Dictionary<string, float> { { "axe", 2.5f } };
        probe.sighting = new Sighting(true, probe.Transform);
        Same(probe.TextAsHex(), "E4B8ADF09F9880");
        Same($"{probe.text} {probe.big} {probe.mood} {probe.bytes[1]} {probe.weights["axe"] * 2}", "中😀 -9223372036854775808 Wild 255 5");
        Same(probe.optionalText, null);
        Same(probe.sighting.isSure && probe.sighting.what == probe.Transform, true);

        int quotient, calls = 4;
        string note;
        Same(Probe.Divide(7, 2, out quotient, ref calls, out note), true);
        Same($"{quotient} {calls} {note}", "3 5 done");
    }

    public static void ListsAndRecords() {
        Probe probe = NewProbe();
        probe.numbers = new[] { 1, 2, 3 };
        probe.numbers.Add(4);
        probe.numbers.RemoveAt(0);
        probe.numbers.Insert(1, 9);
        Same(string.Join(",", probe.numbers), "2,9,3,4");
        Throws<ArgumentOutOfRangeException>("index", () => probe.numbers[4] = 0);

        Curve curve = probe.curve;
        curve.keys.Add(new CurveKey(0, 7, 0, 0));
        Same(probe.curve.Evaluate(1), 7f);
        GfxLogicBrige.Instance.SceneCullParams.Add(1.5f);
        Same(GfxLogicBrige.Instance.SceneCullParams[0], 1.5f);

        var words = new List<string> { "script" };
        Probe.Append(words);
        Same(string.Join(",", words), "script,native");
        Sighting[] both = Probe.Twice(new Sighting(true, probe.Transform));
        Same(both.Length, 2);
        Same(!both[1].isSure && both[1].what == probe.Transform, true);
        var flags = new byte[2];
        BitOperator.SetBitFlag(flags, 9, true);
        Same(flags[1], (byte)2);

        Vantor.Object.DestroyNow(probe);
        Throws<MissingObjectException>("destroyed", () => curve.Evaluate(1));
    }

    public static void DictionariesThatNativeCodeKeepsAreLive() {
        var provider = new UILabelStrDicDataProvider();
        UILabelStrDicDataProvider.Load("7\tseven\n8\teight\n");
        NativeDictionary<int, string> cache = provider.GetData();
        cache[7] = "sieben";
        cache.Remove(8);
        cache.Add(9, null);
        Same($"{provider.GetDataById(7)} {provider.GetDataById(9) == null} {cache.Count} {cache.ContainsKey(8)}", "sieben True 2 False");
        Throws<ArgumentException>("already", () => cache.Add(7, "seven"));
        Throws<KeyNotFoundException>("8", () => Same(cache[8], ""));
        // The static cache is that same dictionary; only a cast copies it.
        IDictionary<int, string> field = UILabelStrDicDataProvider.mData;
        var sameField = UILabelStrDicDataProvider.mData;
        field[10] = "zehn";
        var copy = (Dictionary<int, string>)sameField;
        copy[11] = "elf";
        Same($"{cache[10]} {provider.GetDataById(10)} {sameField.Count} {sameField.ContainsKey(11)}", "zehn zehn 3 False");
        cache.Clear();
        UILabelStrDicDataProvider.GetStrDictionFromHotFix = id => "asked for " + id;
        Same(provider.GetDataById(7), "asked for 7");

        var templates = Language.PrefabLangInfoMgr.Inst;
        templates.mPrefabInfoDict = new Dictionary<string, Language.PrefabLangInfo> { { "UI/Bag", new Language.PrefabLangInfo("Bag", "UI/Bag") } };
        templates.mPrefabInfoDict["UI/Shop"] = new Language.PrefabLangInfo("Shop", "UI/Shop");
        templates.mPrefabInfoDict["UI/Bag"].name = "Satchel";
        foreach (var pair in templates.mPrefabInfoDict) {
            if (pair.Key == "UI/Shop") templates.mPrefabInfoDict.Remove(pair.Key);
        }
        Same(string.Join(",", templates.mPrefabInfoDict.Values.Select(template => template.name)), "Satchel");
        Throws<ArgumentNullException>("key", () => templates.mPrefabInfoDict[null] = null);
        Throws<NotSupportedException>("", () => templates.mPrefabInfoDict.Keys.Clear());
        templates.Dispose();
        Same(templates.mPrefabInfoDict.Count, 0);
    }

    public static void AnyValuesComeBackAsTheyWent() {
        Probe probe = NewProbe();
        foreach (object value in new object[] { null, 5, 2.5f, "text", Mood.Wild, Vector3.Up, probe, new Ticket(),
                                                new HotFixStart(), new List<int>(), DayOfWeek.Friday }) {
            probe.anything = value;
            Same(probe.anything, value);
        }
        probe.anything = 6;
        Same(probe.AnythingAsInt(), 6);
        probe.anything = "six";
        Throws<NativeException>("expected int, got text", () => probe.AnythingAsInt());
    }

    public static void ObjectsKeepOneIdentityAndEqualNullOnceDestroyed() {
        Probe probe = NewProbe();
        var ticket = probe.ticket = new Ticket();
        Collect();
        Same(ReferenceEquals(SceneObject.Find("probe").Get<Probe>(), probe), true);
        Same(ReferenceEquals(probe.ticket, ticket), true);
        Same(ReferenceEquals(GfxLogicBrige.GfxEventManager, GfxLogicBrige.GfxEventManager), true);

        Vantor.Object.DestroyNow(probe.Owner);
        NewProbe();
        Same(probe == null && !probe, true);
        Throws<MissingObjectException>("Probe has been destroyed", () => probe.big = 1);
    }

    public static void EachSideKeepsWhatTheOtherHoldsAndLetsGoOfTheRest() {
        // The collector takes anything on the stack for a reference, so a few may linger.
        var probes = Enumerable.Range(0, 100).Select(i => NewProbe()).ToList();
        var watched = probes.Select(probe => {
            var payload = new int[] { 42 };
            probe.speller = number => payload[0].ToString();
            probe.ticket = new Ticket();
            return new WeakReference(payload);
        }).ToList();
        Collect();
        Same(probes.All(probe => probe.Spell(0) == "42") && Ticket.live == 100, true);

        probes.ForEach(Vantor.Object.DestroyNow);
        Probe.Step(0);
        Collect();
        Same(watched.Count(payload => payload.IsAlive) < 10 && Ticket.live < 10, true);

        // A wait whose condition reaches the wait itself goes when its routine has ended.
        var host = new SceneObject("host").Add<StartCoroutineManager>();
        var waited = Enumerable.Range(0, 100).Select(i => {
            var payload = new int[] { 42 };
            host.ProcessFun(WaitFor(payload));
            return new WeakReference(payload);
        }).ToList();
        Probe.Step(0);
        Collect();
        Same(waited.Count(payload => payload.IsAlive) < 10, true);
    }

    static IEnumerator WaitFor(int[] payload) {
        Until wait = null;
        wait = new Until(() => wait != null && payload[0] == 42);
        yield return wait;
    }

    static int tips;
    static void OnTip(int tip) { tips += tip; }

    public static void Callbacks() {
        GfxEventManager bus = GfxLogicBrige.GfxEventManager;
        bus.RegisterEvent(GfxEventType.Gfx_ShowTips, new GfxMyEventHandler<int>(OnTip));
        bus.RegisterEvent(GfxEventType.Gfx_ShowTips, new GfxMyEventHandler<int>(OnTip));
        GfxLogicBrige.Instance.ShowTips(3);
        bus.UnRegisterEvent(GfxEventType.Gfx_ShowTips, new GfxMyEventHandler<int>(OnTip));
        GfxLogicBrige.Instance.ShowTips(4);
        Same(tips, 3);

        Probe probe = NewProbe();
        probe.SpellNatively();
        Same(probe.speller(3), "iii");
        probe.speller += number => "last";
        Same(probe.Spell(1), "last");
        probe.speller = number => { throw new InvalidOperationException("from the script"); };
        Throws<InvalidOperationException>("from the script", () => probe.Spell(1));
        Throws<NativeException>("(long, float) are not registered", () => probe.unregistered = (a, b) => { });
    }

    public static void BadArgumentsAreErrorsThatTheScriptCanCatch() {
        Probe probe = NewProbe();
        int quotient, calls = 0;
        string note;
        Throws<NativeException>("division by zero", () => Probe.Divide(1, 0, out quotient, ref calls, out note));
        Throws<NativeException>("Probe.text: expected text, got null", () => probe.text = null);
        Throws<NativeException>("got null", () => Probe.Append(null));
        Throws<NativeException>("is not a native type", () => probe.Owner.AddOfType(typeof(HotFixStart)));
        Throws<NativeException>("is not a component", () => probe.Owner.AddOfType(typeof(Ticket)));
        Throws<NullReferenceException>("", () => probe.ticket.number = 1);
    }

    static IEnumerator Waits(Probe probe, List<int> frames) {
        foreach (object wait in new object[] { null, new EndOfFrame(), new Seconds(0.3f), new RealSeconds(0.1f), Probe.Pause(0.2f),
                                               new object[] { null, null }.GetEnumerator(), new Until(() => Clock.Frame == 12) }) {
            yield return wait;
            frames.Add(Clock.Frame);
        }
        yield return probe.StartRoutine(Probe.Pause(0.1f));
        frames.Add(Clock.Frame);
    }

    static IEnumerator Endless(List<int> frames) {
        try {
            while (true) yield return null;
        } finally {
            frames.Add(Clock.Frame);
        }
    }

    public static void IteratorsRunAsRoutines() {
        var host = new SceneObject("host").Add<StartCoroutineManager>();
        var frames = new List<int>();
        host.ProcessFun(Waits(NewProbe(), frames));
        for (int i = 0; i < 20; ++i) Probe.Step(0.1f);
        // A routine that waits for a younger one sees its end a frame later.
        Same(string.Join(",", frames), "1,1,4,5,7,9,12,14");

        frames.Clear();
        IEnumerator endless = Endless(frames);
        RunningRoutine running = StartCoroutineManager.inst.ProcessFun(endless);
        Probe.Step(0);
        Same(host.RemoveCoroute(endless) && !running.IsRunning && frames.Single() == 21, true);
    }

    class Ranked {
        public int Compare(object other) => (int)other * 2;
    }

    class Comparable : IComparable {
        public int CompareTo(object other) => 1;
    }

    class ByLength : IComparer<object> {
        int IComparer<object>.Compare(object a, object b) => ((string)a).Length - ((string)b).Length;
    }

    /// <summary>ByLength as a compiler builds it that names the explicit Compare in its own way.</summary>
    static object ByLengthWithCompareNamed(string name) {
        var names = new AssemblyName("Comparers" + name.Length);
        ModuleBuilder module = AppDomain.CurrentDomain.DefineDynamicAssembly(names, AssemblyBuilderAccess.Run)
                                   .DefineDynamicModule(names.Name);
        TypeBuilder type = module.DefineType("ByLength", TypeAttributes.Public, typeof(object), new[] { typeof(IComparer<object>) });
        MethodBuilder compare = type.DefineMethod(name,
            MethodAttributes.Private | MethodAttributes.Virtual | MethodAttributes.Final | MethodAttributes.HideBySig |
                MethodAttributes.NewSlot,
            typeof(int), new[] { typeof(object), typeof(object) });
        ILGenerator code = compare.GetILGenerator();
        MethodInfo length = typeof(string).GetProperty("Length").GetGetMethod();
        foreach (OpCode argument in new[] { OpCodes.Ldarg_1, OpCodes.Ldarg_2 }) {
            code.Emit(argument);
            code.Emit(OpCodes.Castclass, typeof(string));
            code.Emit(OpCodes.Callvirt, length);
        }
        code.Emit(OpCodes.Sub);
        code.Emit(OpCodes.Ret);
        type.DefineMethodOverride(compare, typeof(IComparer<object>).GetMethod("Compare"));
        return Activator.CreateInstance(type.CreateType());
    }

    public static void Adaptors() {
        Same(new ICompareAdapter.Adaptor(new Ranked()).CompareTo(4), 8);
        Same(new ICompareAdapter.Adaptor(new Comparable()).CompareTo(4), -1);
        Same(new InterpreterTypeICompareAdapter.Adaptor(new ByLength()).Compare("abc", "d"), 2);
        foreach (string name in new[] { "System.Collections.Generic.IComparer<object>.Compare",
                                        "System.Collections.Generic.IComparer<System.Object>.Compare" }) {
            Same(new InterpreterTypeICompareAdapter.Adaptor(ByLengthWithCompareNamed(name)).Compare("abc", "d"), 2);
        }
        Same(new InterpreterTypeICompareAdapter.Adaptor(new Ranked()).Compare(1, 2), -1);
        var hollow = new CoroutineAdapter.Adaptor(new Ranked());
        hollow.Dispose();
        Same($"{hollow.MoveNext()} {hollow.Current == null} {hollow}", "False True Crossing+Ranked");
    }

    public static void OtherThreadsRunButMayNotUseTheEngine() {
        Probe probe = NewProbe();
        Exception refusal = null;
        OnThread(() => {
            Log.Info("from a thread");
            try { probe.big = 1; } catch (NativeException error) { refusal = error; }
        });
        Same(refusal.Message.Contains("main thread") && probe.big == 0, true);

        var done = new ManualResetEvent(false);
        bool wasOnPool = false;
        ThreadPool.QueueUserWorkItem(state => {
            wasOnPool = Thread.CurrentThread.IsThreadPoolThread;
            done.Set();
        });
        Same(done.WaitOne(60000) && wasOnPool, true);
        OnThread(() => { throw new Exception("nobody catches this"); });
    }

    public static void VectorsAgreeWithTheEngine() {
        var random = new System.Random(1);
        Func<float> next = () => (float)random.NextDouble() * 20 - 10;
        for (int i = 0; i < 200; ++i) {
            Vector3 a = new Vector3(next(), next(), next()), b = new Vector3(next(), next(), next());
            Same(Vector3.Cross(a, b).Normalized * Vector3.Distance(a, b) - Vector3.Lerp(a, b, Vector3.Dot(a, b) / 100), Probe.Mix(a, b));
        }
        Same(Vector3.Distance(Quaternion.FromEuler(0, 45, 0) * Quaternion.FromEuler(0, 45, 0) * Vector3.Forward, Vector3.Right) < 1e-5f, true);
        Same((Vector3)(Vector2)Vector3.One, new Vector3(1, 1));
    }

    public class Hero {
        public string name = "nobody";
        public long id;
        public Mood mood;
        public List<float> weights;
        public Dictionary<int, string> slots;
        public Hero Friend { get; set; }
    }

    public static void JsonReadsIntoScriptClasses() {
        const string text = "{\"name\":\"剑\\\"\",\"id\":5000000000,\"mood\":200,\"weights\":[0.1,2.0],\"slots\":{\"3\":\"axe\"},\"Friend\":null}";
        Same(Brindle.JsonHelper.ToJson(Brindle.JsonHelper.FromJson<Hero>(text)), text);
        Same(Json.Read<Hero>(new StringReader("{\"unknown\": 1, \"Friend\": {}}")).Friend.name, "nobody");
        Same(JsonHelper.ToJson(JsonHelper.FromJson<int>("{\"Items\": [1, 2]}")), "{\"Items\":[1,2]}");
        Throws<FormatException>("Int64", () => Json.Read<Hero>("{\"id\": \"five\"}"));
        Throws<NativeException>("parse error", () => Json.Read<Hero>("{"));
    }

    /// <summary>For a test that reads the process's standard output.</summary>
    public static void WriteToTheConsole() => Console.WriteLine("中文 and ✓");

    public static void TheLogReachesItsHandlerButNotTheHandlersOwnLines() {
        var heard = new List<string>();
        LogLines.Written += (line, trace, level) => {
            heard.Add($"{line}|{trace}|{level}");
            Log.Info("echo");
        };
        OnThread(() => Log.Warning("careful\nhere"));
        Probe.Step(0);
        Probe.Step(0);
        Same(heard.Single(), "careful|here|Warning");
    }

    public static void TheScriptsTypesAreListedUntilTheDomainIsReset() {
        Same(GfxLogicBrige.Instance.GetHotfixTypes().Contains(typeof(Hero)), true);
        GfxLogicBrige.Instance.ResetAppDomin();
        Same(GfxLogicBrige.Instance.GetHotfixTypes().Count, 0);
    }
}
