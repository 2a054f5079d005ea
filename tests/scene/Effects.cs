using System.Collections.Generic;
using Vantor;

/// <summary>Puts the player's shadow and the screen effects on a small scene, as a game does.</summary>
public class HotFixStart {
    public static void Start() {
        GfxPlayerPrefsData.SettingBloom = 1;
        var eye = new SceneObject("Main Camera");
        eye.Tag = "MainCamera";
        eye.Transform.Position = new Vector3(0, 20, 0);
        eye.Transform.Euler = new Vector3(90, 0, 0);
        eye.Add<Camera>().isOrthographic = true;
        new SceneObject("Scene").Add<SceneLogic>();
        var ground = Primitives.Create(Primitive.Plane);
        ground.Transform.LocalScale = new Vector3(30, 1, 30);
        var player = Primitives.Create(Primitive.Cube);
        player.Layer = 11;
        player.Transform.Position = new Vector3(0, 0.5f, 0);
        GfxLogicBrige.Instance.GoMainPlayer = player;

        var library = ((SceneObject)GfxUtils.LoadResource("Effects/CameraEffectManager.template")).Clone();
        GfxLogicBrige.Instance.CameraEffectManager = library.Get<CameraEffectManager>();
        ((SceneObject)GfxUtils.LoadResource("Effects/ShadowRig.template")).Clone();
        ProjectorManager.Instance.Level = 1;
        GfxLogicBrige.Instance.CameraEffectManager.Show(CameraEffectManager.BLUR_FLY, new List<float> { 0, 0.17f, 2.8f, 10, -1 });
        EffectSettingManager.Instance.CurrentSetting = 0;
        PostProcessingManager.Instance.SetGraphicActiveTier(4);
        QualitySettings.VSyncCount = 0;
        QualitySettings.AntiAliasing = 4;
        QualitySettings.TextureLimit = 1;
        QualitySettings.SkinWeights = 2;
        Log.Info("effects on");
    }
}
