// Most of this only has to compile: its locals are the check.
#pragma warning disable 168, 219
using System;
using System.Collections.Generic;
using Vantor;

public class HotFixStart {
    public static void Start() { ReachSceneWidgets.Run(); }
}

/// <summary>
/// Names every member that the cameras, the stick, the gestures, the scene's effects and quality tiers, the
/// widgets and the diagnostics open to the game script, each under its name and with its type, so that this
/// file stops compiling when one is missing, misnamed or retyped. Only <see cref="Run"/> runs: it reads the
/// static tables and uses the members that need no scene.
/// </summary>
public static class ReachSceneWidgets {
    public static void Run() {
        var artifact = new ArtifactMoveControl();
        artifact.Init(7);
        var ids = new HashSet<int>();
        foreach (int id in ShaderProperties()) {
            if (id > 0) ids.Add(id);
        }
        int wrongLayers = 0;
        for (int i = 0; i < Layers.GetLength(0); ++i) {
            if (Layers[i, 0] != Layers[i, 1]) ++wrongLayers;
        }
        OutLog.Log(123, "reach", ShaderProp.Color, ShaderProp.MainTex, ShaderProp.WaveSpeed, ShaderProp.node_11,
                   ids.Count, wrongLayers, artifact.CurId, new PhysicHelper().GetTouchPoss().Count);
        using (new YbWatchDog("reach")) {
            LogToFile.CreateWriter("reach", "reach.txt");
            LogToFile.AddLog("reach", "line");
            LogToFile.DelWriter("reach");
            LogToFile.DelAll();
            ProfilerUtil.BeginSample("reach");
            ProfilerUtil.EndSample();
        }
        YbWatchDog.RecordPorcessTime("reach");
        OutLog.IsEnable = OutLog.IsEnable;
    }

    /// The 100 shader property ids, in the order of their table.
    static int[] ShaderProperties() {
        return new[] {
            ShaderProp.FSampleStrength, ShaderProp.FSampleDist, ShaderProp.ColorMix, ShaderProp.Parameter,
            ShaderProp.BlurSize, ShaderProp.Amount, ShaderProp.GrayRange, ShaderProp.PowerX, ShaderProp.PowerY,
            ShaderProp.BlurSpread, ShaderProp.Alpha, ShaderProp.Value, ShaderProp.GrayValue, ShaderProp.Point_X_Pos,
            ShaderProp.Point_Y_Pos, ShaderProp.Radius, ShaderProp.TransparentRadius, ShaderProp.TextureWidth,
            ShaderProp.TextureHeight, ShaderProp.MainTex, ShaderProp.AccumOrig, ShaderProp.ObjPosScale,
            ShaderProp.FresnelSize, ShaderProp.FresnelPower, ShaderProp.FresnelColor, ShaderProp.ClipTex,
            ShaderProp.BlurTex, ShaderProp.LutTex, ShaderProp.GradTex, ShaderProp.ShadowTex, ShaderProp.ReflectionTex,
            ShaderProp.FirstLightMap, ShaderProp.FristLightmap, ShaderProp.SecondLightMap, ShaderProp.SecondLightmap,
            ShaderProp.Bloom, ShaderProp.RefractionTex, ShaderProp.AlphaTex, ShaderProp.GTex, ShaderProp.BumpMap,
            ShaderProp.ClipRange0, ShaderProp.Drop1, ShaderProp.Params1, ShaderProp.Params2, ShaderProp.Direction,
            ShaderProp.WaveScale4, ShaderProp.Clip, ShaderProp.Reflection, ShaderProp.Color, ShaderProp.WaveSpeed,
            ShaderProp.WaveScale, ShaderProp.WaveOffset, ShaderProp.LightPower, ShaderProp.MinX, ShaderProp.MinY,
            ShaderProp.MaxX, ShaderProp.MaxY, ShaderProp.FixedViewDir, ShaderProp.TeamFixedViewDir, ShaderProp.OutPower,
            ShaderProp.GrayPow, ShaderProp.EyeBrowOffX, ShaderProp.EyeBrowOffY, ShaderProp.EyeBrowScaleX,
            ShaderProp.EyeBrowScaleY, ShaderProp.EyeBrowXLimitMin, ShaderProp.EyeBrowXLimitMax,
            ShaderProp.EyeBrowYLimitMin, ShaderProp.EyeBrowYLimitMax, ShaderProp.TattoOffX, ShaderProp.TattoOffY,
            ShaderProp.TattoScaleX, ShaderProp.TattoScaleY, ShaderProp.TattoXLimitMin, ShaderProp.TattoXLimitMax,
            ShaderProp.TattoYLimitMin, ShaderProp.TattoYLimitMax, ShaderProp.LipOffX, ShaderProp.LipOffY,
            ShaderProp.LipXLimitMin, ShaderProp.LipXLimitMax, ShaderProp.LipYLimitMin, ShaderProp.LipYLimitMax,
            ShaderProp.EyeTex, ShaderProp.EyeOffX, ShaderProp.EyeOffY, ShaderProp.EyeScaleX, ShaderProp.EyeScaleY,
            ShaderProp.EyeXLimitMin, ShaderProp.EyeXLimitMax, ShaderProp.EyeYLimitMin, ShaderProp.EyeYLimitMax,
            ShaderProp.LightColor, ShaderProp.node_11, ShaderProp.Dey1, ShaderProp.RimbColor, ShaderProp.Discoloration,
            ShaderProp.EyeBrowTex, ShaderProp.TattoTex, ShaderProp.LipTex
        };
    }

    /// Each layer constant beside the number that the scenes are built with.
    static readonly int[,] Layers = {
            { KXGameConst.LAY_IDX_Default, 0 }, { KXGameConst.LAY_IDX_TransparentFX, 1 },
            { KXGameConst.LAY_IDX_IgnoreRaycast, 2 }, { KXGameConst.LAY_IDX_Water, 4 },
            { KXGameConst.LAY_IDX_UI, 5 }, { KXGameConst.LAY_IDX_JoyStick, 8 }, { KXGameConst.LAY_IDX_Terrain, 9 },
            { KXGameConst.LAY_IDX_LogicObj, 10 }, { KXGameConst.LAY_IDX_MainPlayer, 11 },
            { KXGameConst.LAY_IDX_BackLayer, 12 }, { KXGameConst.LAY_IDX_TipTop, 13 },
            { KXGameConst.LAY_IDX_Npc, 14 }, { KXGameConst.LAY_IDX_SceneDetailNear, 15 },
            { KXGameConst.LAY_IDX_SceneDetailMedium, 16 }, { KXGameConst.LAY_IDX_SceneDetailNearFar, 17 },
            { KXGameConst.LAY_IDX_UIswipe, 18 }, { KXGameConst.LAY_IDX_Story1, 19 },
            { KXGameConst.LAY_IDX_Story2, 20 }, { KXGameConst.LAY_IDX_Scene, 21 },
            { KXGameConst.LAY_IDX_SceneLayer_Mask1, 22 }, { KXGameConst.LAY_IDX_SceneLayer_Mask2, 23 },
            { KXGameConst.LAY_IDX_SceneLayer_Mask3, 24 }, { KXGameConst.LAY_IDX_SceneLayer_Shadow, 25 },
            { KXGameConst.LAY_IDX_ArtifactBg, 26 }, { KXGameConst.LAY_IDX_PostProcess, 27 },
            { KXGameConst.LAY_IDX_NoBlurLayer, 28 }
    };

    /// What the cameras, the stick, the effects and power saving read of the shared state, as the script fills it.
    static void SharedState(NavigationAgent agent, SceneObject player) {
        GfxLogicBrige shared = GfxLogicBrige.Instance;
        shared.NavAgent = agent;
        shared.GoMainPlayer = player;
        shared.MenPai = shared.CurSceneId;
        shared.MainPlayerDie = shared.IsFitting || shared.IsFittingMount || shared.IsSceneLoading ||
                               shared.IsAutocombat || shared.OutOfAutoOnMainMissionLevel;
        shared.SetIsInSky(shared.IsInSky());
        shared.SetIsMoving(shared.IsMoving());
        shared.SetIsMount(shared.IsMount());
        shared.SetIsBloodAwaken(shared.IsBloodAwaken());
        shared.SceneCullParams.Add(1);
        shared.CameraEffectManager = CameraEffectManager.instance;
        SceneLogic logic = shared.SceneLogic;
    }

    static void FieldCamera(CameraLogic c, Transform t, SceneObject o) {
        CameraLogic instance = CameraLogic.Instance;
        CameraLogic.Instance = instance;
        c.m_RotateOutValue = c.m_RotateOutValue;
        c.m_bIsLock = c.m_bIsLock;
        c.MIN_3DFit_DISTANCE = c.MAX_3DFit_DISTANCE;
        c.m_fDistance = c.m_fCurXAngle + c.m_fCurYAngle;
        c.m_fCurXAngle = c.m_RotateSpeedRatio;
        c.FitDownValue = c.m_DistanceSpeedRatio;
        c.m_fDesiredDistance = c.m_fDesiredDistance;

        Action init = c.Init, late = c.DoLateUpdate, look = c.UpdateLookTarget;
        Action<Transform> setTarget = c.SetTarget;
        Func<SceneObject> getTarget = c.GetTarget;
        Func<float> distance = c.GetDistance;
        Func<float, float, float, Vector3> position = c.GetCameraPosition;
        Action<float> last = c.SetLastDistance, unlock = c.SetUnlockTime, set = c.SetCameraDistance,
                      pinch = c.updateDistanceByPinch, fastRecover = c.FastRecoverCamera;
        Action<float, SceneObject> mainPlayer = c.SetMainPlayerCameraDistance;
        Action mark = c.MarkDistance, blood = c.ResetBloodDistance;
        Action<float, float> immediate = c.SetImmediateAngle;
        Action<Vector3, bool, float> rebase = c.ResetCameraPosition;
        Func<bool> locked = c.GetBIsLock;
        c.IsChating = c.IsChating;
        CameraLogic.Is3DMode = CameraLogic.Is3DMode;
        CameraLogic.isFit = true;
        c.IsJumping = true;
        c.IsSpecialFit = true;
        c.IsSetOtherTarget = c.IsSetOtherTarget;
        c.IsCameraMoving = c.IsCameraMoving;
        c.IsOnDragCamera = c.IsOnDragCamera;
        c.IsCanCheckAutoSkipCollission = c.IsCanCheckAutoSkipCollission;
        c.FieldOfView = c.FieldOfView;
        float limits = c.MIN_DISTANCE + c.MAX_DISTANCE + c.m_CustomXAngle + c.m_CustomDis;
        bool inited = c.Inited;
        Action<bool> mode = CameraLogic.Set3DMode;
        Action<bool, bool> modeToFly = CameraLogic.Set3DMode;
        Action reset = c.ResetCameraPos, start = c.StartAutoPathingCamera, stop = c.StopAutoPathingCamera,
               pause = c.PauseAutoPathingCamera, recover = c.RecoverCamera, shake = c.BeginShakeCamera,
               endShake = c.EndShakeCamera, skill = c.UpdateSkillAnim, endChat = c.EndChat,
               blurCam = c.CreateBlurCam, lastShot = c.OnLastShotCameraFinish;
        Func<bool> searching = c.IsOnAutoPathingCamera, paused = c.IsPauseAutoPathingCamera;
        Action<float, float, float> swing = c.SetCameraAutoRoate, place = c.SetCameraPos;
        Action behind = CameraLogic.SetCameraOnPlayerBehindNormal, lastShotBehind = CameraLogic.SetCameraOnPlayerBehide,
               forward = CameraLogic.SetCameraOnPlayerForward;
        Action<int, float, float, CameraLogic.CameraShakeMode, float, float, int> shakeWith = c.BeginShakeCamera;
        Action<int> cancelShake = c.CancleShakeCamera;
        Action<float, float> skillAnim = c.BeginSkillAnim;
        Action<Transform> chat = c.BeginChat;
        Action<float, float, float, int> chatInfo = c.SetChatInfo;
        Action<SceneObject> model = c.SetModelObj;
        Action<Vector2> swipe = c.NewSwipe;
        Func<Vector3> targetPos = c.GetTargetPos, toward = c.GetToward;
        Func<Vector3, CameraLogic.ClipPlaneVertexes> plane = c.GetClipPlaneAt;
        CameraLogic.ClipPlaneVertexes corners = plane(new Vector3());
        Vector3 corner = corners.UpperLeft + corners.UpperRight + corners.LowerLeft + corners.LowerRight;
        CameraLogic.ECameraState idle = CameraLogic.ECameraState.S_IDLE;
    }

    static void FieldOfViewAndDialogueValues(FieldOfViewAnim fov, NpcCamera values, CameraCullSpherical culling) {
        Action<float, float, float> play = fov.Play;
        Action stop = fov.Stop;
        bool playing = fov.isPlaying;
        values.aniDis = values.aniTime + values.deltaDis;
        values.modelCamAngle = values.mainCamAngle;
        values.curve = values.curve;
        culling.layerCullSpherical = culling.layerCullSpherical;
    }

    static void Rig(MainCamera rig, ChatCamera chat, RpgCamera rpg, BaseStoryCamera story, Transform t) {
        MainCamera live = MainCamera.inst;
        Camera camera = MainCamera.camera;
        MainCamera.cameraType = MainCamera.cameraType;
        Action<int> byType = MainCamera.switchCamera;
        Action<bool> byStory = MainCamera.switchCamera;
        rig.target = rig.target;
        Camera cam = rig.cam;
        RpgCamera rpgCam2 = rig.rpgCam2;
        SimpleRpgCamera rpgCam3D = rig.rpgCam3D;
        ChatCamera chatCam = rig.chatCam;
        rig.saveCameraPos = rig.saveCameraPos;
        rig.saveCameraRoto = rig.saveCameraRoto;
        rig.isSaveCamData = rig.isSaveCamData;
        FieldOfViewAnim fovAnim = rig.fovAnim;
        rig.initCamFar = rig.initCamFar;
        SceneObject talk = chat.blurCamObj;
        Camera talkCam = chat.blurCam, chatMain = chat.mainCam;
        Action<Transform, bool, float, float, float, float, float, float> begin = MainCamera.BeginChat;
        Action<Transform> end = MainCamera.EndChat;
        Action<float, float, float> fov = rig.PlayFovAnim, blurAnim = rig.PlayBlurAnim;
        Action<int, bool> culling = rig.SetCullingMask;
        Action<bool> far = rig.SetFarClip, camBlur = rig.SetCamBlur;
        Action<bool, float, float> blur = rig.SetBlur;
        Func<bool, bool, bool> grading = rig.EnableColorGrading;
        Action<float, float, float, float, float, float, float> tweenGrading = rig.TweenColorGrading;

        Action<Transform, bool, float, float, float, float, float, float> chatBegin = chat.BeginChat;
        Action<Transform> chatEnd = chat.EndChat, chatTarget = chat.SetTarget;
        Action<float, float, float, float, float, int> chatInfo = chat.SetChatInfo;
        Action<bool> chatBlur = chat.SetBlurCam;

        Transform eye = story.eye, look = story.look;
        Camera storyCam = story.cam;
        story.dist = story.dist;
        Action resetRotate = story.ResetRotate;
        rpg.angleX = rpg.angleY;
    }

    static void FollowCamera(SimpleRpgCamera follow) {
        Action<Transform> target = follow.SetTarget;
        Action fake = follow.SetCamFakeDistanceWithOutChat, automagics = follow.Automagics,
               rotate = follow.RotateObjects;
        follow.angleX = follow.angleY;
        SimpleRpgCamera.Controllable = SimpleRpgCamera.Controllable;
    }

    static void Stick(JoyStickLogic stick) {
        JoyStickLogic live = JoyStickLogic.Instance;
        Action release = stick.ReleaseJoyStick;
        bool dragging = stick.IsOnDragMove;
        stick.IsOnDragMove = dragging;
        stick.MoveStyle = JoyStickLogic.eMoveStyle.MS_THUMB_MOVE;
        JoyStickLogic._DragInSky = angle => OutLog.Log(1, angle);
        JoyStickLogic._DragOnLand = target => OutLog.Log(1, target.x);
        JoyStickLogic._DragStopNextSkill = () => { };
        Action<float> sky = JoyStickLogic._DragInSky;
        Action<Vector3> land = JoyStickLogic._DragOnLand;
        Action stopSkill = JoyStickLogic._DragStopNextSkill;
        Action init = stick.InitAttr, show = stick.ShowBgIcon, hide = stick.HideBgIcon,
               raycaster = stick.setGusturePanelScreenRaycaster, reset = stick.ResetDirPosit,
               up = stick.CommonMouseUp, keys = stick.ProcessKey;
        Action<Vector3> down = stick.CommonMouseDown, drag = stick.CommondMouseDrag;
        Vector3 ahead;
        bool found = stick.FindForwardPosit(new Vector3(), new Vector3(), out ahead);
        Func<Vector3, float> yaw = JoyStickLogic.GetRatoteAngle;
        stick.minRange = stick.maxRange;
        stick.m_nRotateCameraXSpeed = stick.m_nRotateCameraYSpeed;
    }

    static void Gestures(GuestureHandler router, RecognizerCallBack callBack) {
        GuestureHandler.instance = GuestureHandler.instance;
        Action<Vector3> effect = router.SetEffect;
        router.Dragging = true;
        router.clickEffect_last = router.clickEffect_last;
        bool pinching = router.Pinching;
        Action<DragGesture> drag = router.OnMyDrag;
        Action<PinchGesture> pinch = router.OnPinch;
        Action<Gesture> swipe = router.OnSwipe, tap = router.OnTap, doubleTap = router.OnDoubleTap,
                        longPress = router.OnLongPress;
        callBack.DragDel = gesture => OutLog.Log(1, gesture);
        callBack.PinchDel = callBack.DragDel;
        callBack.TwistDel = callBack.PinchDel;

        var helper = new PhysicHelper();
        Func<Touch[]> touches = helper.GetTouchs;
        int lengths = helper.GetTouchs().Length + helper.RaycastAll(new Vector3()).Length;
        Func<NativeList<Vector3>> touchPositions = helper.GetTouchPoss;
        Func<Vector3> mouse = helper.GetInputMousePostion;
        Func<int, bool> button = helper.GetMouseButtonDown;
        Func<Vector3, RayHit[]> hits = helper.RaycastAll;
        Func<Vector3, List<SceneObject>> objects = helper.GetGameObjectsByRayCastPos;
        Func<Vector3, Vector3, float, int, Vector3> cast = helper.PhysicsRayCast, ground = helper.GetOrgPosition;
        Func<Vector3, float, int, Vector3> sample = helper.SamplePosition;
        Func<int> touchCount = helper.GetTouchCount;
        Func<NativeList<TouchPhase>> phases = helper.GetTouchPhases;
        Func<Vector3, Ray> ray = helper.GetScreenPoint2Ray;
        Func<Ray, RayHit[]> rayHits = helper.RaycastAll;
        Func<Camera, Vector3, List<RayHit>> cameraHits = helper.GetRayHitsByCameraAndPos;
        RayHit lineHit;
        bool blocked = helper.PhysicCast(new Vector3(), new Vector3(), out lineHit, 1);
        Func<Ray, float, int, bool> rayCast = helper.PhysicsRayCast;
        Func<Vector3, float> height = helper.GetNavSampleHeight;
    }

    static void Showcases(DestinyCamera destiny, HalvrenDianCamera hall) {
        DestinyCamera.Instance = DestinyCamera.Instance;
        destiny.m_Camera = destiny.m_Camera;
        Action<Vector3, float, Vector3, int, float> place = destiny.SetCameraPos, next = destiny.ChangeTarget;
        Action<DestinyCamera.CameraState> state = destiny.ChangeState;
        Action<bool> select = destiny.SelectTarget;
        Action<Vector2> orbit = destiny.SetInputT;
        Action<float> zoom = destiny.SetInputS;
        bool initialised = destiny.Init;

        HalvrenDianCamera.Instance = HalvrenDianCamera.Instance;
        hall.m_Camera = hall.m_Camera;
        Action<Vector3, Quaternion, Vector3, int, float> hallPlace = hall.SetCameraPos, hallNext = hall.ChangeTarget;
        Action<HalvrenDianCamera.HVDCameraState> hallState = hall.ChangeState;
    }

    static void QualityTiers(PostProcessingCollection collection, PostProcessCfg cfg, PostProcessMono mono,
                             EffectSettingCollection effects, SceneObject o, LayerCulling culling) {
        PostProcessingManager post = PostProcessingManager.Instance;
        Action<PostProcessingCollection> add = post.AddPostProcessCollection, remove = post.RemovePostProcessCollection;
        Func<int> current = post.GetCurrentSetting;
        Action<int> setting = post.SetCurrentSetting, tier = post.SetGraphicActiveTier;
        Action change = post.OnSettingChange, collectionChange = collection.OnSettingChange;
        Action<bool> profile = cfg.Switch, inherit = cfg.IsPlayTheInheritStory;
        Action<int> file = mono.SetProcessFile;

        EffectSettingManager manager = EffectSettingManager.Instance;
        manager.CurrentSetting = manager.CurrentSetting;
        manager.MainUIEffectAlpha = 0.5f;
        Action<EffectSettingCollection> addEffects = manager.AddEffectSettingCollection,
                                        removeEffects = manager.RemoveEffectSettingCollection;
        manager.AddMainUIEffect(o, new List<Renderer>());
        Action<SceneObject> removeMain = manager.RemoveMainUIEffect;
        Action<Component> addGlow = manager.AddDengLongGlow, removeGlow = manager.RemoveDengLongGlow;
        Action effectsChange = effects.OnSettingChange;
        Action<EffectMode, bool> active = effects.SetEffectActive;
        Action<float> speed = effects.SetEffectSpeed;
        Action cull = culling.UpdateCullDistances;
    }

    static void ScreenEffects(CameraEffectManager effects, ImageEffectBase effect, Camera camera, Texture lut,
                              ImageEffect_Filter filter, CameraGlowEffect glow) {
        CameraEffectManager.instance = CameraEffectManager.instance;
        Action<int> boxBlur = effects.ShowBoxBlur, hide = effects.Hide;
        Action<Camera, int> boxBlurOn = effects.ShowBoxBlur;
        Action hideBoxBlur = effects.HideBoxBlur, hideFilter = effects.HideFliter, showPost = effects.ShowPostProcess,
               hidePost = effects.HidePostProcess, showBloom = effects.ShowModblieBloom,
               hideBloom = effects.HideModblieBloom;
        Action<Camera> hideBoxBlurOn = effects.HideBoxBlur, showBloomOn = effects.ShowModblieBloom,
                       hideBloomOn = effects.HideModblieBloom;
        effects.Show((int)CameraEffectManager.Camera_Effect_Type.RadialBlur, new List<float> { 1, 0.5f });
        Func<string, Shader> shader = effects.GetShader;
        Action<Texture> showFilter = effects.ShowFliter;

        effect.InitParams(new List<float>());
        effect.IsPlaying = effect.IsPlaying;
        bool limited = ImageEffectBase.IsSettingLimited;
        Material material = effect.material;

        Action<Texture> setLut = filter.SetLutTexture;
        glow.Color = glow.Color;
        Func<Shader, Material> generate = PostEffectBase.GenerateMaterial;
    }

    static void Shadow(ProjectorManager shadow, SetProjector projector) {
        ProjectorManager.Instance = ProjectorManager.Instance;
        shadow.m_Camera = shadow.m_Camera;
        shadow.Level = shadow.Level;
        shadow.Target = shadow.Target;
        Action reset = shadow.ResetProjectorConfig, byMove = shadow.HideShadowByMove, back = shadow.ResetShadowPos,
               size = shadow.ChangeSize, hide = shadow.HideShadow, show = shadow.ShowShadow,
               delete = shadow.DeleteShadow, rebind = projector.ResetProjectorConfig;
        Action<SceneObject> forRole = shadow.ResetProjectorConfig;
        Action<int> sized = shadow.ChangeSize;
        Action<float, float, float, float> showcase = shadow.ChangeCamPos;
        Action<float, float> follow = shadow.ResetCamera, rotation = shadow.SetRotation;
        Func<bool> fake = shadow.ShowFakeObjShadow;
    }

    static void SceneObjects(SceneLogic logic, SceneOrUIModeCtrl lights, SoulPowerMoveControl soul,
                             PowerSavingModel saving) {
        SceneObject mainCamera = logic.MainCameraObj;

        Action<float> rotate = lights.RotateSceneLight;
        Action resetLight = lights.ResetSceneLightRotation;
        Action<bool> uiLight = lights.SetEnabledUILight;
        lights.IsMineUIProfile = lights.IsMineUIProfile;

        var artifact = new ArtifactMoveControl();
        artifact.ArtifactObj = null;
        Action<int> init = artifact.Init;
        Action<SceneObject> obj = artifact.SetObj;
        Action<bool> state = artifact.SetModelState, place = artifact.SetPosition, change = artifact.StartChange,
                     move = artifact.SetActiveMove, disappear = artifact.SetEffectDisappear;
        Action unlock = artifact.SetUnLockMove, activate = artifact.StartActive, anima = artifact.ChangeAnima,
               step = artifact.Update;
        Action<bool, float> gray = artifact.SetGray;

        soul.SetDelegate(() => { }, () => { });
        Action<int, float, float> startAt = soul.SetStartPosition;
        Action<float> moveTo = soul.CameraMoveTo, height = soul.SetCameraPosY;
        Action noMove = soul.CameraMoveTo;
        Action<int, float> floorTo = soul.FloorRotateTo, floor = soul.SetFloorRotateY;
        Action<int, int, int, int> pointWithJie = soul.SetSoulPointState;
        Action<int, int, int> point = soul.SetSoulPointState, pointEffect = soul.ShowEffect;
        Action<int, int> select = soul.SetSelectEffect;
        soul.m_Camera = soul.m_Camera;
        soul.m_HunHuans = soul.m_HunHuans;

        Action<bool> tilt = saving.SetCameraPowerSaving;
        Action recover = saving.ResetCamera;
        saving.SceneWaitTime = saving.SceneWaitTime;
        saving.IsAnyInput = saving.IsAnyInput;
    }

    static void Buttons(ProUIButton button, EChangeSprite extra, GrayUISprite gray, GrayUITexture grayTexture,
                        SceneObject o, Label label) {
        Func<SceneObject, ProUIButton> get = ProUIButton.Get;
        button.state = button.state;
        button.isEnabled = button.isEnabled;
        button.normalSprite = button.normalSprite;
        button.normalSprite2D = button.normalSprite2D;
        button.normalLabel = button.normalLabel;
        Action<ProUIButton.State> state = button.SetState;
        Action select = button.OnSelectButton, click = button.OnClick, doubleClick = button.OnDoubleClick,
               over = button.OnDragOver, outOf = button.OnDragOut;
        Action<Label> addLabel = button.AddLabel;
        Action<EChangeSprite> addSprite = button.AddSprite;
        Action<bool> press = button.OnPress, hover = button.OnHover, tooltip = button.OnTooltip;
        Action<SceneObject> drop = button.OnDrop;
        button.onClick = button.onClick;
        button.onClickObj = clicked => OutLog.Log(1, clicked.state);

        Action<ProUIButton.State> follow = extra.SetSprite;
        Action setGray = gray.SetGray, normal = gray.SetNormal, clear = gray.ClearGray,
               textureGray = grayTexture.SetGray, textureClear = grayTexture.ClearGary;
        Action<bool> grayEnabled = gray.SetEnabled;
        bool isGray = gray.IsGray;
    }

    static void Lists(UIList list, UICustomWrapContent wrap, CustomUIWrapContent limited, ScrollviewItemFit fit,
                      Panel panel, SceneObject o) {
        list.Init((row, index) => { }, (row, index) => { });
        Action<int> length = list.RefreshDataLength, count = list.RefreshData;
        Action<SceneObject> click = list.OnClick;
        Action<SceneObject, int> item = list.ResetItemData;

        UIWrapContentHelper helper = UIWrapContentHelper.Create(wrap);
        helper.OnRenderEvent = (row, index) => { };
        Action resetScroll = helper.ResetScroll, resetDrag = helper.ResetDrag;
        Action<int> refresh = helper.Refresh;
        Action<bool> spring = helper.SetNoStopSpring, restrict = helper.SetRestrictWithinPanel,
                     invert = helper.SetInvertOrder, canDrag = helper.CanDragScrollview;
        Func<bool> inverted = helper.GetInvertOrder;
        Func<SceneObject, List<SceneObject>> children = UIWrapContentHelper.GetActiveChilds;
        wrap.itemSize = wrap.itemSize;
        Action byMovement = wrap.SortBasedOnScrollMovement, alphabetically = wrap.SortAlphabetically,
               wrapContent = wrap.WrapContent, resetLimit = limited.Reset, centre = fit.MoveToCenter,
               cancel = fit.CancelMove;
        Action<int, int, int> limit = limited.SetLimit;
        Action<float> centreBy = fit.MoveToCenter;
        Action resetPanel = new UIPanelResetHelper(panel).ResetScroll;
    }

    static void ScrollViews(UICustomScrollView view, UICustomDragScrollView forwarder, ScrollBar bar) {
        Panel panel = view.panel;
        bool moves = view.isDragging || view.canMoveHorizontally || view.canMoveVertically ||
                     view.shouldMoveHorizontally || view.shouldMoveVertically || view.shouldMove;
        view.bounds = view.bounds;
        view.currentMomentum = view.currentMomentum;
        Func<bool, bool> restrict = instant => view.RestrictWithinBounds(instant);
        Func<bool, bool, bool, bool> restrictAxes = view.RestrictWithinBounds;
        Action<bool> press = view.Press, bars = view.UpdateScrollbars;
        Action spring = view.DisableSpring, update = () => view.UpdateScrollbars(), reset = view.ResetPosition,
               position = view.UpdatePosition, onBar = view.OnScrollBar, drag = view.Drag;
        Action<ScrollBar, float, float, float, float, bool> oneBar = view.UpdateScrollbars;
        Action<float, float, bool> amount = view.SetDragAmount;
        Action<Vector3> relative = view.MoveRelative, absolute = view.MoveAbsolute;
        Action<float> scroll = delta => view.Scroll(delta);
        forwarder.Index = forwarder.Index;
    }

    static void Pages(TabButton tab, TabController tabs, UIPageControl page, UIAttributePage attribute,
                      SetupTabBtnLogic setup) {
        Action<bool> highlight = tab.HighLightTab, lightEnabled = tab.SetLightTabEnabled;
        Action tabClick = tab.OnTabClick, init = tabs.InitData, sort = tabs.SortTabGrid;
        Action<TabButton> clicked = tabs.OnTabClicked;
        Func<string, SceneObject> change = tabs.ChangeTab;
        Action<bool> enableClick = tabs.EnableClick;
        Func<string, TabButton> byName = tabs.GetTabButton;
        Func<TabButton> highlighted = tabs.GetHighlightTab;

        page.InitControl(page.ActiveGo, () => { }, () => { }, () => { });
        Action<SceneObject> content = page.InitControl;
        page.SetRedPointDel(() => true);
        Action redPoint = page.RefreshRedPoint, on = page.SetActive, off = page.SetInActive;
        Action<bool> open = page.SetOpen;
        page.InActiveGo = page.ActiveGo;

        attribute.curActivePage = attribute.curActivePage;
        attribute.TabGrop = attribute.DefTab;
        Action<bool> hide = attribute.SetHide;
        Action autoCombat = setup.AutoCombatBtnOnClick, setupClick = setup.SetupBtnOnClick;
    }

    static void ClippedContent(UIParticleClip particles, ClipSlider slider) {
        Action clip = particles.Clip;
        Action<int> height = particles.SetLocalHeight;
        Action<float> progress = slider.SetNextProgress;
    }

    static void Tweens(TweenCombatText combat, TweenText text, TweenRenderer renderer, Label label,
                       StorySkipLogic skip, AttributeList attributes, SceneObject o) {
        combat.from = combat.to;
        combat.value = combat.num;
        Func<Label, float, long, TweenCombatText> begin = TweenCombatText.Begin;
        Func<long, string> combatString = TweenCombatText.GetCombatString;
        Func<string, long> fromText = TweenCombatText.GetCombatFromText;
        Action toStart = combat.SetStartToCurrentValue, toEnd = combat.SetEndToCurrentValue,
               fromStart = combat.SetCurrentValueToStart, fromEnd = combat.SetCurrentValueToEnd;
        text.from = text.to;
        text.value = text.num;
        Func<Label, float, long, TweenText> textBegin = TweenText.Begin;
        renderer.value = renderer.value;
        Action rendererToStart = renderer.SetStartToCurrentValue;
        Action skipClick = skip.OnSkipClick, story = skip.OnSkipStoryClick, echo = skip.OnSkipEchoClick;
        Action<SceneObject> clear = UIHelper.ClearContainerChildren;

        attributes.m_lstGameObj = attributes.m_lstGameObj;
        attributes.m_lstLabel = attributes.m_lstLabel;
        attributes.m_lstSprite = attributes.m_lstSprite;
        attributes.m_lstTexture = attributes.m_lstTexture;
        attributes.m_lstUIButton = attributes.m_lstUIButton;
        attributes.m_lstIntValue = attributes.m_lstIntValue;
        attributes.m_lstFloatValue = attributes.m_lstFloatValue;
        attributes.m_lstFont = attributes.m_lstFont;
        attributes.m_lstAnimCurve = attributes.m_lstAnimCurve;
        attributes.m_AnimaControl = attributes.m_AnimaControl;
    }

    static void ToolkitAdditions(Anchor anchor, ScrollView view, DragForwarder forwarder, Button button, Grid grid,
                                 WrapContent wrap, Tween tween, Label label, Sprite sprite, SceneObject o) {
        Action updateAnchor = anchor.UpdateAnchor, npcChat = anchor.UpdateNpcChatAnchor,
               execute = anchor.ExcuteUpdate;
        Anchor.checkExternScreenNotLimit = () => anchor.runOnlyOnce;
        anchor.container = anchor.container;
        anchor.side = anchor.side;

        Action stop = view.StopScroll, reset = view.ResetPosition, invalidate = view.InvalidateBounds,
               update = view.UpdatePosition;
        Action<Vector3> relative = view.MoveRelative;
        Func<bool, bool> restrict = instant => view.RestrictWithinBounds(instant);
        Action<float, float, bool> amount = view.SetDragAmount;
        Panel panel = view.panel;
        Bounds bounds = view.bounds;
        bool pressed = view.isPressed && view.shouldMoveVertically;
        view.disableDragIfFits = view.disableDragIfFits;
        view.movement = view.movement;
        view.contentPivot = view.contentPivot;
        view.horizontalScrollBar = view.horizontalScrollBar;
        view.onDragStarted = () => { };
        view.onDragFinished = () => { };
        view.onMomentumMove = () => { };
        view.onStoppedMoving = () => { };

        forwarder.OnPressCall = forwarder.OnPressCall;
        forwarder.OnDragCall = forwarder.OnDragCall;
        forwarder.OnScrollCall = forwarder.OnScrollCall;
        forwarder.scrollView = forwarder.scrollView;

        var callback = new EventCallback(sender => { }, o);
        button.onClick.Add(callback);
        button.onClick.Remove(callback);
        button.ClickTime = Button.lastClickTime;
        button.normalSprite = button.hoverSprite + button.pressedSprite + button.disabledSprite;

        grid.IsNeedAutoResetPos = grid.IsNeedAutoResetPos;
        wrap.IsChangeScale = wrap.IsChangeScale;
        wrap.onInitializeItem = wrap.onInitializeItem;
        wrap.itemSize = wrap.minIndex + wrap.maxIndex;
        InterfaceCamera.onClickAfter = InterfaceCamera.onClickAfter;

        // The fields that the toolkit carries for the app's views.
        anchor.mainUI = anchor.adaptIphoneXLeft || anchor.adaptIphoneXRight || anchor.isIphoneX ||
                        anchor.externScreenNotLimit || anchor.bExcuteStart;
        anchor.iphoneXOffset = anchor.iphoneXOffset;
        label.mTextID = label.mTextID;
        view.isLeanTop = view.isLeanTop;
        bool forwarderPressed = forwarder.mPressed;
        EventCallback.CallbackWithGO withObject = sender => { };
        callback.targetGO = callback.targetGO;
        sprite.buttonType = ButtonType.MiddleButton;
        Button.nowClickTime = Button.lastClickTime;
        PressScale pressScale = button.mButtonScale;
        wrap.scalingValue = wrap.scalingValue;
        tween.onFinishedEx = tween.onFinishedEx;
        tween.onFinishedExParams = tween.onFinishedExParams;
        sprite.mPlaceholder = sprite.mPlaceholder;
        tween.SetOnFinished(sender => { }, o);
    }

    static void Diagnostics(OutLog log) {
        Action<string, string, LogLevel> handle = log.HandleLog;
        var writer = new LogToFile.WriterInfo("reach.txt");
        Action<string> add = writer.AddLog;
        writer.Dispose();
        Func<string> androidMemory = NcDrawFpsRect.GetAndroidMemory, memory = NcDrawFpsRect.GetMemoryInfo,
                     frameMemory = UIFrame.GetMemoryInfo, frameAndroid = UIFrame.GetAndroidMemory;
        Func<object, long> size = ProfilerUtil.GetMemSize;
    }
}
