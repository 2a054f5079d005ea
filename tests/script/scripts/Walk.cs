using Vantor;

/// <summary>Walks the main player where the stick points, and steps the field camera after him.</summary>
public class HotFixStart {
    public static void Start() {
        GfxLogicBrige bridge = GfxLogicBrige.Instance;
        JoyStickLogic._DragOnLand = target => bridge.NavAgent.SetDestination(target);
        GfxLogicBrige.GfxEventManager.RegisterEvent(GfxEventType.Gfx_JoyStickMouseUp, () => bridge.NavAgent.ResetPath());
        CameraLogic.Instance.Init();
        VantorInvoke.Instance.ActLateUpdate = () => CameraLogic.Instance.DoLateUpdate();
    }
}
