using System.Collections;
using Vantor;

/// <summary>Says that it runs, waits until the game has all its resources, says which, and quits.</summary>
public class HotFixStart {
    public static void Start() {
        Log.Info("script reached");
        GfxLogicBrige.GfxEventManager.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        StartCoroutineManager.inst.ProcessFun(Report());
    }

    static IEnumerator Report() {
        GfxLogicBrige shared = GfxLogicBrige.Instance;
        SceneObject view = null;
        shared.ABManager.AddLoadTask(new PrefabLoadTask("View", (loaded, a, b, c) => view = loaded, shared.ABManager.Owner));
        // The file-list road has everything in place before the script starts.
        Quillo.Orbek packages = Quillo.Orbek.Inst;
        yield return new Until(() => view != null && shared.TxtServerList != "" && (!packages.IsInit || packages.IsFinish));
        Log.Info($"all in place {shared.GameVersion} {view.Tag}");
        App.Quit();
    }
}
