using System.Collections.Generic;
using Vantor;

/// <summary>
/// How the meadow looks: the traveller's shadow, the screen effects and the graphics quality. The scene
/// brings its water, whose ripples scroll, the looking glass, fogs and post-processing profile; the effect
/// library and the shadow rig come with the app.
/// </summary>
public class Scenery {
    const int ShadowOfThePlayer = 1;
    // No delay, the sample distance, the strongest blur, its rise a second, and 1.2 s held before it fades.
    static readonly List<float> SprintBlur = new List<float> { 0, 0.17f, 1.6f, 8, 1.2f };

    CameraEffectManager effects;

    public bool IsHighQuality { get; private set; }

    /// Once the traveller stands in the scene, whose shadow the rig casts.
    public void Prepare() {
        // The timed effects need the bloom setting, which the sample's players always have on.
        GfxPlayerPrefsData.SettingBloom = 1;
        effects = Clone("Effects/CameraEffectManager.template").Get<CameraEffectManager>();
        GfxLogicBrige.Instance.CameraEffectManager = effects;
        Clone("Effects/ShadowRig.template");
        ProjectorManager.Instance.Level = ShadowOfThePlayer;
        SetQuality(true);
        // The lake's ripples scroll for ever, but a texture read from a ".png" is clamped at its edges.
        SceneObject lake = SceneObject.Find("Lake");
        if (lake != null) lake.Get<Renderer>().SharedMaterial.MainTexture.Wrap = TextureWrap.Repeat;
    }

    public void Sprint() {
        effects.Show(CameraEffectManager.BLUR_FLY, SprintBlur);
    }

    /// Blurs the scene behind a view that covers it.
    public void BlurBehindView(bool isBlurred) {
        if (isBlurred) effects.ShowBoxBlur(1);
        else effects.HideBoxBlur();
    }

    /// High: the looking glass reflects, bloom and HDR come on at the second graphics tier, and edges are
    /// smoothed. Low: a plain glass, colour grading alone, the first tier, whose water has simpler waves,
    /// no smoothing, and skins that follow two bones a vertex.
    public void SetQuality(bool isHigh) {
        IsHighQuality = isHigh;
        EffectSettingManager.Instance.CurrentSetting = (int)(isHigh ? EffectMode.High : EffectMode.Low);
        PostProcessingManager.Instance.SetCurrentSetting(isHigh ? 4 : 1);
        PostProcessingManager.Instance.SetGraphicActiveTier(isHigh ? 4 : 1);
        QualitySettings.AntiAliasing = isHigh ? 4 : 0;
        QualitySettings.SkinWeights = isHigh ? 4 : 2;
    }

    static SceneObject Clone(string resource) {
        return ((SceneObject)GfxUtils.LoadResource(resource)).Clone();
    }
}
