using System;
using System.Collections;
using Brindle;
using Vantor;

/// <summary>Opens the views of the table UIInfo, and finds their parts.</summary>
public static class Views {
    public const int Login = 1, Hud = 2, Journal = 3;

    public static IEnumerator Open(int id, Action<SceneObject> opened) {
        SceneObject view = null;
        AssetBundleManager bundles = GfxLogicBrige.Instance.ABManager;
        Tab_UIInfo info = DataInstance<Tab_UIInfo>.Instance.GetDataById(id);
        bundles.AddLoadTask(new PrefabLoadTask(info.Path, (made, a, b, c) => view = made, bundles.Owner));
        yield return new Until(() => view != null);
        opened(view);
    }

    public static SceneObject Find(SceneObject view, string path) {
        return view.Transform.Find(path).Owner;
    }

    public static T Find<T>(SceneObject view, string path) where T : Component {
        return Find(view, path).Get<T>();
    }
}
