using System.Collections;
using Vantor;

/// <summary>Closes the start screen, asks for a bundle a second later, and says when it is asked to quit.</summary>
public class HotFixStart {
    public static void Start() {
        GfxLogicBrige.GfxEventManager.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        VantorInvoke.Instance.ActOnApplicationQuit = () => Log.Info("quit hook after " + Quillo.Orbek.Inst.GetInDLABInfo());
        Quillo.Orbek.Inst.PauseDowload();
        Log.Info("lingering");
        StartCoroutineManager.inst.ProcessFun(Fetch());
    }

    static IEnumerator Fetch() {
        yield return new Seconds(1);
        AssetBundleManager bundles = GfxLogicBrige.Instance.ABManager;
        bundles.AddLoadTask(new PrefabLoadTask("View", (loaded, a, b, c) => Log.Info("got the view"), bundles.Owner));
        Log.Info("fetching");
    }
}
