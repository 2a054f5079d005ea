using System.Collections;
using Vantor;

/// <summary>Closes the start screen, says what it was given, and quits.</summary>
public class HotFixStart {
    public static void Start() {
        GfxLogicBrige.GfxEventManager.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        StartCoroutineManager.inst.ProcessFun(Report());
    }

    static IEnumerator Report() {
        GfxLogicBrige shared = GfxLogicBrige.Instance;
        SceneObject view = null;
        shared.ABManager.AddLoadTask(new PrefabLoadTask("View", (loaded, a, b, c) => view = loaded, shared.ABManager.Owner));
        yield return new Until(() => view != null && shared.TxtServerList != "" && Quillo.Orbek.Inst.IsFinish);

        bool isClosed = SceneObject.Find("StartScreen") == null;
        Log.Info($"game {shared.GameVersion} {view.Tag} {shared.TxtServerList} {shared.IsTiShenFu()} {isClosed}");
        App.Quit();
    }
}
