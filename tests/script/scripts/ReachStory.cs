// Most of this only has to compile: its locals are the check.
#pragma warning disable 168, 219
using System;
using System.Collections.Generic;
using Vantor;

public class HotFixStart {
    public static void Start() { }
}

/// <summary>
/// Names every member that the cut-scene events, the story components and the scene objects' visual
/// behaviours open to the game script, each under its name and with its type, so that this file stops
/// compiling when one is missing, misnamed or retyped; operations whose arguments have names are also
/// called by them. Only <see cref="Run"/> runs: it uses the members that need no playing story and checks
/// what they give.
/// </summary>
public static class ReachStory {
    static void Same<T>(T actual, T expected, string what) {
        if (!Equals(actual, expected)) throw new Exception($"{what}: expected <{expected}>, got <{actual}>");
    }

    public static void Run() {
        int wrongNumbers = 0;
        for (int i = 0; i < Events.GetLength(0); ++i) {
            if (Events[i, 0] != Events[i, 1]) ++wrongNumbers;
        }
        Same(wrongNumbers, 0, "the story events off their numbers");
        StoryControls();
        LayersAndAnswers();
        Board();
        EndNotice();
        Buffers();
    }

    /// Each story event beside the number that the script's handlers are registered under.
    static readonly int[,] Events = {
        { (int)GfxEventType.Gfx_USChatBubbleOnload, 6 }, { (int)GfxEventType.Gfx_USSetMainPlayer, 7 },
        { (int)GfxEventType.Gfx_USSetWing, 8 }, { (int)GfxEventType.Gfx_USStoryEnd, 9 },
        { (int)GfxEventType.Gfx_USStoryPurseControl, 10 }, { (int)GfxEventType.Gfx_USTransmit, 11 },
        { (int)GfxEventType.Gfx_USShowTxtStory, 12 }
    };

    /// The continue control, the inheritance choice and the dialogue's close. The story ("Story") is left
    /// playing with a pending skip for the host to see.
    static void StoryControls() {
        GfxEventManager bus = GfxLogicBrige.GfxEventManager;
        int continued = 0;
        GfxMyEventHandler onContinue = () => ++continued;
        bus.RegisterEvent(GfxEventType.Gfx_USStoryPurseControl, onContinue);
        var pause = new SceneObject("Pause").Add<StoryPurseControl>();
        pause.OnStoryContinueClick();
        pause.FireEvent();
        bus.UnRegisterEvent(GfxEventType.Gfx_USStoryPurseControl, onContinue);
        Same($"{pause.continueMark} {continued}", "True 1", "the continue control, then the loop passed");

        // The script's answer picks the buttons; the host asks it again later.
        TheInheritEvent.GetMovState = () => true;
        var choice = new SceneObject("Choice").Add<TheInheritEvent>();
        choice.btn1 = new SceneObject("Go on");
        choice.btn2 = new SceneObject("Wait");
        choice.SkipBtn = new SceneObject("Skip");
        choice.FireEvent();
        Same($"{choice.btn1.IsActiveSelf} {choice.btn2.IsActiveSelf} {choice.SkipBtn.IsActiveSelf}",
             "True False False", "the buttons of a true state");

        var story = new SceneObject("Story").Add<StorySequence>();
        var dialog = new SceneObject("Dialog").Add<USUIShowDialog>();
        dialog.FireTime = 5;
        dialog.Duration = 3;
        dialog.sequencer = story;
        dialog.OnDialogStop(obj: null);
        Same($"{story.IsPlaying} {story.PendingSkipTime}", $"True {7.9f}", "a closed dialogue of 5 s for 3 s");
    }

    static void LayersAndAnswers() {
        var root = new SceneObject("Root");
        var hidden = new SceneObject("Hidden", root.Transform);
        var leaf = new SceneObject("Leaf", hidden.Transform);
        hidden.SetActive(false);
        USTools.ChangeLayers(go: root, layer: KXGameConst.LAY_IDX_Story1);
        USGameSetMainPlayer.ChangeLayers(go: hidden, layer: KXGameConst.LAY_IDX_Story2);
        Same($"{root.Layer} {hidden.Layer} {leaf.Layer}", "19 20 20", "layers down through an inactive child");

        var player = new SceneObject("Player in the story").Add<USGameSetMainPlayer>();
        player.bSetWing = true;
        Same($"{player.IsSetWing} {player.IsShowCurEquipWing}", "True False", "the main player's wing flags");
        var wing = new SceneObject("Wing").Add<USGameSetWing>();
        wing.parentObj = root;
        wing.dummyObj = leaf;
        Same(wing.IsEnable() && wing.GetParentObj() == root && wing.GetDummyObj() == leaf, true, "the wing's getters");

        var labels = new SceneObject("Labels").Add<USSetLabel>();
        labels.m_Label1 = new SceneObject("Said").Add<Label>();
        labels.SetLabel(str: "said");
        labels.SetLabel(label: "icon", label2: "icon2");  // Without sprites: nothing to set.
        Same(labels.m_Label1.Text, "said", "the story label's text");
    }

    static void Board() {
        var board = new SceneObject("Board").Add<BillBoard>();
        board.fDeltaHeight = 2;
        Same(board.m_Position.y, 2f, "the offset of a new height");
        board.m_Position = new Vector3(0, 5, 0);
        board.fDeltaHeight = 2;
        Same(board.m_Position.y, 5f, "the offset after the same height again");

        var bound = new SceneObject("Bound");
        board.BindObj = bound;
        Same(board.m_BindObjTrans == bound.Transform && board.BindObj == bound, true, "the bound object's transform");
        board.InitScale(startScale: 1, maxScale: 3, endScale: 0.5f, startScaleTime: 0.25f, scalePluseTime: 0.5f,
                        scaleOverDelayTime: 1, scaleMunusTime: 2);
        Same($"{board.m_IsDamageBoard} {board.m_StartEndScaleTime} {board.m_StartTime == Clock.Time}", "True 1.75 True",
             "a damage board's pulse");

        board.BindObj = null;
        board.RunUpdate();
        Same(board.Owner.IsActiveSelf, false, "a board with nothing to follow");
    }

    /// Handlers join and leave the end notice one by one.
    static void EndNotice() {
        var effect = new SceneObject("Aura").Add<PlayerEffect>();
        Vantor.EventHandler first = (sender, arguments) => { }, second = (sender, arguments) => { };
        effect.EffectOver += first;
        effect.EffectOver += second;
        effect.EffectOver -= first;
        Same(effect.EffectOver.GetInvocationList().Length, 1, "the handlers after one left");
        effect.EffectOver -= second;
        Same(effect.EffectOver == null, true, "no handler after both left");
    }

    /// The trail's samples and the particle target's buffer are the native ones, read and written in place.
    static void Buffers() {
        var trail = new SceneObject("Trail").Add<Ghost>();
        trail.offsets.Add(new Ghost.OffSet(new Vector3(1, 2, 3), 0.5f));
        Ghost.OffSet sample = trail.offsets[0];
        Same($"{trail.offsets.Count} {sample.pos.z} {sample.delay}", "1 3 0.5", "a trail sample");

        var holder = new SceneObject("Particles");
        holder.SetActive(false);
        holder.Add<ParticleSystem>().MaxParticles = 12;
        var target = holder.Add<ParticleTarget>();
        holder.SetActive(true);
        Same($"{target.particles.Count} {target.particleSys == holder.Get<ParticleSystem>()}", "12 True",
             "the particle buffer from waking");
    }

    // The rest is never run.

    /// What the events need of the sequencer.
    static void Sequencer(StoryEvent e, StoryTimeline timeline, StorySequence story) {
        float fireTime = e.FireTime, duration = e.Duration;
        e.FireTime = fireTime;
        e.Duration = duration;
        SceneObject affected = e.AffectedObject;
        StoryTimeline line = e.Timeline;
        StorySequence sequence = e.Sequence;
        bool fired = e.IsFired, finished = e.IsFinished;
        Action fire = e.FireEvent, pause = e.PauseEvent, resume = e.ResumeEvent, stop = e.StopEvent, end = e.EndEvent,
               undo = e.UndoEvent, unique = e.MakeUnique;
        Action<float> process = e.ProcessEvent, manually = e.ManuallySetTime;
        Func<List<SceneObject>> additional = e.GetAdditionalObjects;
        Action<IList<SceneObject>> setAdditional = e.SetAdditionalObjects;
        Func<bool> validAdditional = e.HasValidAdditionalObjects;

        SceneObject timelineObject = timeline.affectedObject;
        timeline.affectedObject = timelineObject;
        List<StoryEvent> events = timeline.Events;

        float running = story.RunningTime, pending = story.PendingSkipTime;
        story.PendingSkipTime = pending;
        bool playing = story.IsPlaying;
        Action play = story.Play;
        Action<float> skip = story.SkipTimelineTo;
    }

    static void PauseLoopAndChoice(StoryPurseControl pause, TheInheritEvent choice) {
        StorySequence sequencer = pause.sequencer;
        pause.sequencer = sequencer;
        float loopStart = pause.loopStartTime, storyEnd = pause.StoryEndTime;
        pause.loopStartTime = loopStart;
        pause.StoryEndTime = storyEnd;
        bool continueMark = pause.continueMark;
        pause.continueMark = continueMark;
        Action onContinue = pause.OnStoryContinueClick;

        SceneObject btn1 = choice.btn1, btn2 = choice.btn2, skip = choice.SkipBtn;
        choice.btn1 = btn1;
        choice.btn2 = btn2;
        choice.SkipBtn = skip;
        TheInheritMovState state = TheInheritEvent.GetMovState;
        TheInheritEvent.GetMovState = state;
    }

    static void CameraEffects(USCameraDepth depth, USCameraMotionBlur motion, USCameraRadialBlur radial,
                              USCameraRippleEffect ripple) {
        float depthBlur = depth.blurAmount;
        depth.blurAmount = depthBlur;
        SceneObject drawnSharp = depth.depthGameObject;
        depth.depthGameObject = drawnSharp;
        Camera affected = depth.cameraToAffect, depthCamera = depth.depthCamera;
        depth.cameraToAffect = affected;
        depth.depthCamera = depthCamera;
        int backLayer = depth.backLayer;
        depth.backLayer = backLayer;

        float motionBlur = motion.blurAmount;
        motion.blurAmount = motionBlur;
        Camera motionCamera = motion.cameraToAffect;
        motion.cameraToAffect = motionCamera;

        Camera radialCamera = radial.blurCamera, rippleCamera = ripple.blurCamera;
        radial.blurCamera = radialCamera;
        ripple.blurCamera = rippleCamera;
        bool radialOn = radial.enable, rippleOn = ripple.enable;
        radial.enable = radialOn;
        ripple.enable = rippleOn;
    }

    static void BubbleTrailAndViews(USChatBubble bubble, USEffectGhost ghost, USUIShowDialog dialog) {
        string text = bubble.text;
        bubble.text = text;
        Vector3 position = bubble.position;
        bubble.position = position;
        Camera camera = bubble.camera;
        bubble.camera = camera;
        SceneObject shown = bubble.chatBubble;
        bubble.chatBubble = shown;
        PrefabLoadTask.OnPrefabLoadDelegate bubbleLoaded = bubble.OnBubbleLoad;

        Ghost trail = ghost.ghost;
        ghost.ghost = trail;

        int dialogId = dialog.dialogId;
        dialog.dialogId = dialogId;
        StorySequence sequencer = dialog.sequencer;
        dialog.sequencer = sequencer;
        SceneObject view = dialog.dialogGameObject;
        dialog.dialogGameObject = view;
        PrefabLoadTask.OnPrefabLoadDelegate dialogLoaded = dialog.OnDialogLoad;
        Action<object> closed = dialog.OnDialogStop;
        dialog.OnDialogStop(obj: view);
    }

    static void MainPlayerAndWing(USGameSetMainPlayer player, USGameSetWing wing, SceneObject o, AnimationClip clip) {
        Animation animation = player.m_Animation;
        player.m_Animation = animation;
        SceneObject wingObj = player.wingObj;
        player.wingObj = wingObj;
        bool showWing = player.ShowCurEquipWing, setWing = player.bSetWing;
        player.ShowCurEquipWing = showWing;
        player.bSetWing = setWing;
        bool isShown = player.IsShowCurEquipWing, isSet = player.IsSetWing;
        AnimationLoadTask.OnAnimationLoad loaded = player.OnLoadAnimation;
        player.OnLoadAnimation(animName: "idle", curAnimClip: clip, animId: 1, bFirstTime: true, path: "Anim/idle");
        Action<SceneObject, int> layers = USGameSetMainPlayer.ChangeLayers;

        bool enable = wing.enable;
        wing.enable = enable;
        SceneObject parentObj = wing.parentObj, dummyObj = wing.dummyObj;
        wing.parentObj = parentObj;
        wing.dummyObj = dummyObj;
        Animation wingAnimation = wing.vAnimation;
        wing.vAnimation = wingAnimation;
        Func<bool> isEnable = wing.IsEnable;
        Func<SceneObject> getParent = wing.GetParentObj, getDummy = wing.GetDummyObj;
        Action<SceneObject, SceneObject> changeParent = wing.ChangeParent;
        wing.ChangeParent(newParent: o, oldParent: o);
        Action<SceneObject, string> changeAnim = wing.ChangeAnim;
        wing.ChangeAnim(animObj: o, animPath: "Anim/Wing");
        AnimationLoadTask.OnAnimationLoad wingLoaded = wing.OnLoadAnimation;
        wing.OnLoadAnimation(animName: "fly", curAnimClip: clip, animId: -1, bFirstTime: false, path: "Anim/Wing/fly");
    }

    static void EndTransmitAndAnimator(USGameStoryEnd end, USGameTransmit transmit, USPlayStrelvo strelvo) {
        StoryEvent ending = end;
        int transmitId = transmit.transmitId;
        transmit.transmitId = transmitId;
        Animator animator = strelvo.animator;
        strelvo.animator = animator;
    }

    /// The handler forms of events 6 to 12, as the script registers them.
    static void StoryEvents(GfxEventManager bus) {
        bus.RegisterEvent(GfxEventType.Gfx_USChatBubbleOnload,
            (GfxMyEventHandler<SceneObject, string, Camera, SceneObject, Vector3>)((bubble, text, camera, affected,
                                                                                 position) => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USChatBubbleOnload,
            (GfxMyEventHandler<SceneObject, string, Camera>)((bubble, text, camera) => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USSetMainPlayer,
            (GfxMyEventHandler<SceneObject, List<string>, USGameSetMainPlayer>)((affected, clips, player) => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USSetWing, (GfxMyEventHandler<USGameSetWing>)(wing => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USStoryEnd, (GfxMyEventHandler)(() => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USStoryPurseControl, (GfxMyEventHandler)(() => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USTransmit, (GfxMyEventHandler<int>)(transmitId => { }));
        bus.RegisterEvent(GfxEventType.Gfx_USShowTxtStory,
            (GfxMyEventHandler<int, float, USUIShowDialog>)((dialogId, duration, dialog) => { }));
    }

    static void StoryComponents(USSetLabel labels, USMaterialRecord record, SceneObject o) {
        Sprite sprite1 = labels.m_Sprite1, sprite2 = labels.m_Sprite2;
        labels.m_Sprite1 = sprite1;
        labels.m_Sprite2 = sprite2;
        Label label1 = labels.m_Label1;
        labels.m_Label1 = label1;
        Action<string, string> sprites = labels.SetLabel;
        Action<string> text = labels.SetLabel;

        string materialPath = record.MaterialPath, meshPath = record.MeshPath, meshName = record.MeshName;
        record.MaterialPath = materialPath;
        record.MeshPath = meshPath;
        record.MeshName = meshName;

        Action<SceneObject, int> layers = USTools.ChangeLayers;
    }

    static void Trail(Ghost ghost) {
        NativeList<Ghost.OffSet> offsets = ghost.offsets;
        ghost.offsets = offsets;
        NativeList<Material> mats = ghost.mats;
        ghost.mats = mats;
        Vector3 lastPos = ghost.lastPos;
        ghost.lastPos = lastPos;
        float delaySpeed = ghost.delaySpeed;
        ghost.delaySpeed = delaySpeed;

        var sample = new Ghost.OffSet(new Vector3(), 1);
        Vector3 pos = sample.pos;
        sample.pos = pos;
        float delay = sample.delay;
        sample.delay = delay;
    }

    static void Boards(BillBoard board, float f) {
        SceneObject bound = board.BindObj;
        board.BindObj = bound;
        float height = board.fDeltaHeight;
        board.fDeltaHeight = height;
        Transform own = board.m_BillBoardTransform, boundTransform = board.m_BindObjTrans,
                  cameraTransform = board.m_MainCameraTransform;
        board.m_BillBoardTransform = own;
        board.m_BindObjTrans = boundTransform;
        board.m_MainCameraTransform = cameraTransform;
        Vector3 offset = board.m_Position, speed = board.m_Speed;
        board.m_Position = offset;
        board.m_Speed = speed;
        float scales = board.m_DefaultScale + board.m_DefaultDistance + board.m_VertDis + board.m_BigSkillTimeScale;
        board.m_DefaultScale = board.m_DefaultDistance = board.m_VertDis = board.m_BigSkillTimeScale = f;
        float pulse = board.m_StartScale + board.m_MaxScale + board.m_EndScale + board.m_StartTime +
                      board.m_StartScaleTime + board.m_ScalePluseTime + board.m_ScaleOverDelayTime +
                      board.m_StartEndScaleTime + board.m_ScaleMinusTime;
        board.m_StartScale = board.m_MaxScale = board.m_EndScale = board.m_StartTime = board.m_StartScaleTime = f;
        board.m_ScalePluseTime = board.m_ScaleOverDelayTime = board.m_StartEndScaleTime = board.m_ScaleMinusTime = f;
        bool damage = board.m_IsDamageBoard, jumpBridge = board.IsJumpBridge;
        board.m_IsDamageBoard = damage;
        board.IsJumpBridge = jumpBridge;
        SceneObject faced = board.MainCarmra;
        board.MainCarmra = faced;

        Action<float, float, float, float, float, float, float> damageBoard = board.InitScale;
        Action scale = board.InitScale, camera = board.InitCameraPos, place = board.ResetBillBoardPosition,
               step = board.RunUpdate;
    }

    static void Movers(DengLongGlow glow, SceneFreeMotioinController mover, ParticleRotation rotation,
                       ParticleTarget target) {
        float offsets = glow.OffsetX + glow.OffsetY + glow.OffsetZ, power = glow.GlowPower;
        glow.OffsetX = glow.OffsetY = glow.OffsetZ = offsets;
        glow.GlowPower = power;
        Vector3 size = glow.scale;
        glow.scale = size;

        float moverSpeed = mover.mSpeed, distance = mover.mDistanceToNextPoint;
        mover.mSpeed = moverSpeed;
        mover.mDistanceToNextPoint = distance;
        NativeList<Vector3> points = mover.mPoints;
        mover.mPoints = points;
        int index = mover.mCurrentTargetPointIndex, frames = mover.mFrameCount;
        mover.mCurrentTargetPointIndex = index;
        mover.mFrameCount = frames;
        bool inited = mover.mIsInited;
        mover.mIsInited = inited;
        Quaternion direction = mover.mCurrDir;
        mover.mCurrDir = direction;

        SceneObject parent = rotation.parent;
        rotation.parent = parent;
        bool needUpdate = rotation.needUpdate;
        rotation.needUpdate = needUpdate;
        int startRotation = rotation.startRotation;
        rotation.startRotation = startRotation;
        ParticleSystem rotated = rotation._particleSystem;
        rotation._particleSystem = rotated;

        Transform targetTransform = target.targetTransform;
        target.targetTransform = targetTransform;
        float fraction = target.speed;
        target.speed = fraction;
        Vector3 targetPosition = target.targetPosition;
        target.targetPosition = targetPosition;
        ParticleSystem drawn = target.particleSys;
        target.particleSys = drawn;
        NativeList<Particle> particles = target.particles;
        target.particles = particles;
    }

    static void Materials(uvAnimation scroll, MaterialChange change, PlayerEffect effect, DestoryGroundEffect ground) {
        int materialIndex = scroll.materialIndex;
        scroll.materialIndex = materialIndex;
        string textureName = scroll.textureName;
        scroll.textureName = textureName;
        Vector2 rate = scroll.uvAnimationRate, uvOffset = scroll.uvOffset;
        scroll.uvAnimationRate = rate;
        scroll.uvOffset = uvOffset;

        string valueName = change._ValueName;
        change._ValueName = valueName;
        float value = change._Value, pushed = change._TempValue;
        change._Value = value;
        change._TempValue = pushed;
        Renderer render = change._Render;
        change._Render = render;

        float duration = effect.duration;
        effect.duration = duration;
        SceneObject offset = effect.effectOffset;
        effect.effectOffset = offset;
        Vantor.EventHandler over = (sender, arguments) => { };
        effect.EffectOver += over;
        effect.EffectOver -= over;
        Action show = effect.Show;

        float time = ground.time;
        ground.time = time;
    }
}
