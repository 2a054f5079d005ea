using System;
using System.Collections;
using Vantor;

public class HotFixStart {
    public HotFixStart() { Log.Info("constructed"); }

    public static void Start() {
        Log.Info("started");
        var host = new SceneObject("host").Add<StartCoroutineManager>();
        host.ProcessFun(Failing());
        host.CallLater(() => Log.Info("still going"), 1);
    }

    static IEnumerator Failing() {
        yield return null;
        throw new InvalidOperationException("broken routine");  // A test knows this line's number.
    }
}
