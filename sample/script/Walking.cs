using System.Collections;
using Vantor;

/// <summary>
/// The traveller on foot: the stick walks him over the meadow's navigation mesh, a drag elsewhere orbits
/// the field camera and a pinch or the wheel zooms it. A sprint doubles his pace for a while, and he leaves an
/// after-image trail as he runs. Bumping into the garden wall shakes the camera, and walking up to the
/// signpost turns it to face him while he reads, and plays the signpost's story.
/// </summary>
public class Walking {
    public const string ClipPath = "Animation/Traveller/";
    public const string Idle = "Idle", Walk = "Walk";
    public static readonly string[] Clips = { Idle, Walk };
    const float BumpReach = 0.75f;     // From the wall's collider to the traveller's feet.
    const float ClearOfWall = 1.5f;    // How far he steps back before the wall can shake the camera again.
    const float ReadingReach = 1.8f;   // From the signpost.
    const float LeavingReach = 3.5f;   // How far he goes before the signpost speaks to him again.
    const float ReadingTime = 3;       // Seconds.
    const int ShakeCount = 20;
    const int ShrinePlace = 1;  // Where the signpost's story sends him.
    const float ShakeInterval = 0.05f, ShakePower = 0.25f, ShakeRate = 0.2f;
    const float SprintPace = 2, SprintTime = 4;  // Times his pace; seconds.

    readonly GfxLogicBrige shared = GfxLogicBrige.Instance;
    readonly SceneObject traveller;
    readonly Collider wall;
    readonly SceneObject signpost;  // Only from version 1.0.0.2.
    bool isAtWall, isAtSignpost, isReading;
    Ghost trail;  // While he sprints.
    float sprintEnd;

    /// What the signpost tells him, once the heads-up display is open.
    public Story Story;

    public Walking(SceneObject traveller) {
        this.traveller = traveller;
        SceneObject found = SceneObject.Find("Wall");
        wall = found != null ? found.Get<Collider>() : null;
        signpost = SceneObject.Find("Signpost");
    }

    /// Once the traveller stands in the meadow: the camera takes him as its target and the stick his feet.
    public void Begin() {
        shared.NavAgent = traveller.Add<NavigationAgent>();
        // While he reads, the stick leaves him where he stands.
        JoyStickLogic._DragOnLand = target => {
            if (!isReading) shared.NavAgent.SetDestination(target);
        };
        GfxLogicBrige.GfxEventManager.RegisterEvent(GfxEventType.Gfx_JoyStickMouseUp, () => shared.NavAgent.ResetPath());
        CameraLogic.Instance.Init();
        VantorInvoke.Instance.ActLateUpdate = OnLateFrame;
    }

    /// Starts a sprint, or makes the one under way last from now.
    public void Sprint() {
        sprintEnd = Clock.Time + SprintTime;
        if (trail == null) StartCoroutineManager.inst.ProcessFun(Run());
    }

    IEnumerator Run() {
        NavigationAgent feet = shared.NavAgent;
        float pace = feet.speed;
        feet.speed = pace * SprintPace;
        trail = traveller.Add<Ghost>();
        Log.Info("### The traveller sprints");
        yield return new Until(() => Clock.Time >= sprintEnd);
        feet.speed = pace;
        Vantor.Object.Destroy(trail);
        trail = null;
    }

    void OnLateFrame() {
        bool isMoving = shared.NavAgent.HasPath;
        shared.SetIsMoving(isMoving);
        Step(isMoving ? Walk : Idle);
        Vector3 feet = traveller.Transform.Position;
        if (wall != null) {
            float gap = DistanceOutside(wall.WorldBounds, feet);
            if (!isAtWall && gap < BumpReach) {
                isAtWall = true;
                Log.Info("### The traveller bumps into the wall");
                CameraLogic.Instance.BeginShakeCamera(ShakeCount, ShakeInterval, ShakePower,
                    CameraLogic.CameraShakeMode.Horizontal, ShakeRate, 0, -1);
            } else if (isAtWall && gap > ClearOfWall) {
                isAtWall = false;
            }
        }
        if (signpost != null) {
            float away = (signpost.Transform.Position - feet).Length;
            if (!isAtSignpost && away < ReadingReach) {
                isAtSignpost = true;
                StartCoroutineManager.inst.ProcessFun(Read());
            } else if (isAtSignpost && away > LeavingReach) {
                isAtSignpost = false;
            }
        }
        CameraLogic.Instance.DoLateUpdate();
        if (Story != null) Story.Follow();
    }

    /// The dialogue view: the camera swings round in front of the traveller, whose model stays sharp over
    /// the blurred meadow, and swings back once he has read, or once the story has ended.
    IEnumerator Read() {
        CameraLogic camera = CameraLogic.Instance;
        Log.Info("### The traveller reads the signpost");
        isReading = true;
        shared.NavAgent.ResetPath();
        // The dialogue view hides the player's layer; the blur camera draws his parts on the no-blur layer,
        // and the end of the dialogue gives them back the layer named here.
        foreach (Transform part in traveller.Transform.Children)
            part.Owner.SetLayerWithChildren(KXGameConst.LAY_IDX_NoBlurLayer);
        camera.SetModelObj(traveller);
        camera.BeginChat(traveller.Transform);
        // 2.4 ahead of him and 1.6 up, looking at a point 1.5 above his feet.
        camera.SetChatInfo(2.4f, 1.6f, 1.5f, traveller.Layer);
        if (Story != null) {
            yield return Story.Play(traveller, SceneObject.Find("Blur_Camera").Get<Camera>());
        } else {
            yield return new Seconds(ReadingTime);
        }
        camera.EndChat();
        if (Story != null && Story.TransmitTo == ShrinePlace) yield return new Shrine().Show();
        isReading = false;
    }

    /// Plays walk while he moves and idle while he stands, each once its clip is here.
    void Step(string clip) {
        Animation moves = traveller.Get<Animation>();
        if (moves != null && !moves.IsPlaying(clip) && moves.GetClip(clip) != null) moves.Play(clip);
    }

    /// How far a point lies outside a box, 0 within it.
    static float DistanceOutside(Bounds box, Vector3 point) {
        float x = System.Math.Max(0, System.Math.Max(box.min.x - point.x, point.x - box.max.x));
        float z = System.Math.Max(0, System.Math.Max(box.min.z - point.z, point.z - box.max.z));
        return (float)System.Math.Sqrt(x * x + z * z);
    }
}
