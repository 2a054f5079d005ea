using System;
using System.Runtime.CompilerServices;
using Vantor;

public class HotFixStart {
    const int Calls = 10000;

    static Transform transform;
    public static Func<int, bool> hook = id => false;

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool Bare(int value, int index);

    public static void Start() {
        transform = new SceneObject("mover").Transform;
        GfxLogicBrige.Instance.GetIsMissionHaveDone = hook;
    }

    static void BareCalls() {
        for (int i = 0; i < Calls; ++i) Bare(i, 3);
    }

    static void BoundCalls() {
        for (int i = 0; i < Calls; ++i) BitOperator.GetBitFlag(i, 3);
    }

    static void Move() {
        Transform mover = transform;
        for (int i = 0; i < Calls; ++i) {
            mover.Position = (mover.Position + Quaternion.FromEuler(0, i, 0) * Vector3.Forward * 2).Normalized;
        }
    }

    static long BytesToMove() {
        Move();
        long before = GC.GetAllocatedBytesForCurrentThread();
        Move();
        return GC.GetAllocatedBytesForCurrentThread() - before;
    }
}
