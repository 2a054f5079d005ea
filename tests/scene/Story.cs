using System.Collections.Generic;
using Vantor;

/// <summary>Plays a short story on a small scene and answers its events, as a game does.</summary>
public class HotFixStart {
    static SceneObject AddTimeline(StorySequence story, SceneObject affected) {
        var line = new SceneObject("Timeline");
        line.Transform.SetParent(story.Transform, false);
        line.Add<StoryTimeline>().affectedObject = affected;
        return line;
    }

    static T AddEvent<T>(SceneObject line, float fireTime, float duration) where T : StoryEvent {
        var holder = new SceneObject("Event");
        holder.Transform.SetParent(line.Transform, false);
        var added = holder.Add<T>();
        added.FireTime = fireTime;
        added.Duration = duration;
        return added;
    }

    public static void Start() {
        GfxPlayerPrefsData.SettingBloom = 1;
        var eye = new SceneObject("Story camera");
        eye.Transform.Position = new Vector3(0, 1, -4);
        eye.Add<Camera>().background = new Color(0.2f, 0.3f, 0.5f, 1);
        var figure = Primitives.Create(Primitive.Cube);
        figure.Name = "Figure";
        figure.Transform.Position = new Vector3(0, 1, 0);
        figure.Add<uvAnimation>().uvAnimationRate = new Vector2(0, 1);
        var aura = new SceneObject("Aura");
        var effect = aura.Add<PlayerEffect>();
        effect.duration = 0.1f;
        new SceneObject("EffectOffset").Transform.SetParent(aura.Transform, false);
        effect.EffectOver += (sender, arguments) => Log.Info("aura over " + (sender as PlayerEffect == effect) + " " + arguments.Length);
        var library = ((SceneObject)GfxUtils.LoadResource("Effects/CameraEffectManager.template")).Clone();
        GfxLogicBrige.Instance.CameraEffectManager = library.Get<CameraEffectManager>();

        var go = new SceneObject("Go on");
        var wait = new SceneObject("Wait");
        var wingFrom = new SceneObject("Wing source");
        new SceneObject("Feather").Transform.SetParent(wingFrom.Transform, false);
        var wingTo = new SceneObject("Wing");
        TheInheritEvent.GetMovState = () => true;
        GfxLogicBrige.GfxEventManager.RegisterEvent(GfxEventType.Gfx_USSetWing, (USGameSetWing wing) => {
            wing.ChangeParent(wing.GetParentObj(), wing.GetDummyObj());
            Log.Info("wing " + wing.GetParentObj().Transform.ChildCount);
        });
        GfxLogicBrige.GfxEventManager.RegisterEvent(GfxEventType.Gfx_USStoryEnd, () => {
            Log.Info("story over");
            effect.Show();
        });

        var story = new SceneObject("Story").Add<StorySequence>();
        story.duration = 1;
        var cameraLine = AddTimeline(story, eye);
        AddEvent<USCameraRadialBlur>(cameraLine, 0.1f, 5);
        var choice = AddEvent<TheInheritEvent>(cameraLine, 0.2f, -1);
        choice.btn1 = go;
        choice.btn2 = wait;
        var wingEvent = AddEvent<USGameSetWing>(AddTimeline(story, figure), 0.3f, -1);
        wingEvent.parentObj = wingTo;
        wingEvent.dummyObj = wingFrom;
        AddEvent<USGameStoryEnd>(AddTimeline(story, figure), 0.4f, -1);
        AddEvent<USEffectGhost>(AddTimeline(story, figure), 0.1f, 2);
        story.Play();
    }
}
