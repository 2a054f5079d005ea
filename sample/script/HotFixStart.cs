/// <summary>The entry that the client calls once, when its resources are up to date.</summary>
public class HotFixStart {
    public static void Start() {
        new Journey().Begin();
    }
}
