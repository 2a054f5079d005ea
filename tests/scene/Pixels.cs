using Vantor;

/// <summary>Under a texture limit, walks the pixels of a picture from a file by the texture's size and paints
/// its last one, as a game that reads a map from a picture does.</summary>
public class HotFixStart {
    public static void Start() {
        QualitySettings.TextureLimit = 1;
        var stripes = (Texture)GfxUtils.LoadResource("Stripes");
        Log.Info("stripes " + Walk(stripes));
        stripes.SetPixel(stripes.Width - 1, stripes.Height - 1, Color.Red);
        Log.Info("painted " + Walk(stripes));
    }

    static string Walk(Texture texture) {
        string seen = "";
        for (int y = 0; y < texture.Height; ++y) {
            for (int x = 0; x < texture.Width; ++x) {
                Color pixel = texture.Pixel(x, y);
                seen += pixel.g > 0.5f ? "w" : pixel.r > 0.5f ? "r" : "k";
            }
            seen += y + 1 < texture.Height ? "/" : "";
        }
        return seen;
    }
}
