using System.Collections;
using Vantor;

/// <summary>
/// The shrine's showcase, which the signpost's story sends the traveller to (from version 1.0.0.2): a stage
/// below the meadow that only its own camera sees. Its soul-point rings light their stones by rank, the
/// camera rises while the lower ring turns to the chosen stone, and the artifact over them slides in and
/// plays its unlock move.
/// </summary>
public class Shrine {
    const float ShowTime = 3;  // Seconds.
    const int Chosen = 2;         // The stone of the lower ring that the ring turns to.

    /// Shows the showcase for a while, and hides it again.
    public IEnumerator Show() {
        SceneObject stage = SceneObject.Find("Shrine");
        if (stage == null) yield break;
        SoulPowerMoveControl soul = stage.Get<SoulPowerMoveControl>();
        soul.m_Camera.Owner.SetActive(true);
        soul.SetDelegate(() => Log.Info("### The shrine moves"), () => Log.Info("### The shrine stands still"));
        soul.SetStartPosition(0, 0, 9);
        // The lower ring is lit up to its third stone, each with its ranks; the upper one is still grey.
        for (int point = 0; point < 5; ++point) {
            soul.SetSoulPointState(0, point, point <= Chosen ? 1 : 4, 2 * point + 1);
            soul.SetSoulPointState(1, point, 4, -1);
        }
        soul.SetSelectEffect(0, Chosen);
        soul.CameraMoveTo(11);
        soul.FloorRotateTo(0, 360 - 72 * Chosen);

        ArtifactMoveControl artifact = new ArtifactMoveControl();
        artifact.ArtifactObj = stage.Transform.Find("Artifact").Owner;
        artifact.Init(1);
        artifact.SetPosition(true);
        artifact.SetModelState(true);
        bool isUnlocked = false;
        float start = Clock.Time;
        while (Clock.Time - start < ShowTime) {
            if (!isUnlocked && Clock.Time - start > ShowTime / 2) {
                isUnlocked = true;
                artifact.SetUnLockMove();
            }
            artifact.Update();
            yield return null;
        }
        soul.m_Camera.Owner.SetActive(false);
    }
}
