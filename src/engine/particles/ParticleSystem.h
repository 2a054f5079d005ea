#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace vantor {

/// One particle as the script reads and writes it. Positions and velocities are in the system's space.
struct Particle {
    static void Describe(Type<Particle>& type);

    Vector3 position;
    Vector3 velocity;     ///< World units a second.
    float rotation = 0;   ///< Radians about the view axis.
    float startSize = 1;  ///< World units across.
    float startLifetime = 1;
    float remainingLifetime = 1;  ///< Seconds; it dies at 0.
    Color startColor = Color::White;
};

/// Where the particles live: they move with the object, or stay where they were emitted.
enum class ParticleSpace { Local, World };

/// Emits particles from its object along a cone about its forward axis, moves them under gravity and
/// ages them, as game time passes times `simulationSpeed`. A ParticleSystemRenderer on the object
/// draws them. It holds no more than `maxParticles`, and makes room for them when it wakes, so a
/// running system allocates nothing.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    float duration = 5;  ///< Seconds of one cycle of emission.
    bool loop = true;
    bool playOnWake = true;  ///< Also each time it is enabled again, from a clear start.
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;  ///< Radians.
    Color startColor = Color::White;
    float gravityModifier = 0;  ///< Times 9.81 units a second squared, downwards.
    float simulationSpeed = 1;
    float emissionRate = 10;  ///< Particles a second.
    float coneAngle = 25;     ///< Degrees from the forward axis.
    ParticleSpace simulationSpace = ParticleSpace::Local;

    int MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int count);
    /// The same as startRotation, under the name by which a curve would scale it.
    float StartRotationMultiplier() const { return startRotation; }
    void SetStartRotationMultiplier(float radians) { startRotation = radians; }

    void Play();
    /// Ends the emission; with `clear`, also the particles.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return m_isPlaying; }
    bool IsPaused() const { return m_isPaused; }
    /// Playing, or with particles left.
    bool IsAlive() const { return m_isPlaying || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Seconds into the cycle.
    float Time() const { return m_time; }

    /// Copies the live particles into `particles`, which grows only when it is too short, and gives how
    /// many there are.
    int GetParticles(std::vector<Particle>& particles) const;
    /// Makes the first `count` of `particles` the live ones, as many as fit; a negative count is all.
    void SetParticles(const std::vector<Particle>& particles, int count = -1);
    std::span<const Particle> Particles() const { return m_particles; }

    /// For the frame loop: moves on by `seconds` of game time.
    void Advance(float seconds);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void EmitOne();

    std::vector<Particle> m_particles;
    int m_maxParticles = 1000;
    float m_time = 0;
    float m_owed = 0;  ///< Particles due to be emitted, short of a whole one.
    bool m_isPlaying = false;
    bool m_isPaused = false;
    size_t m_placeInAll = 0;
};

/// Draws the particles of the system on its object as squares that face the camera drawing them.
class ParticleSystemRenderer : public Renderer, public DrawListener {
public:
    static void Describe(Type<ParticleSystemRenderer>& type);

    ParticleSystemRenderer();
    ~ParticleSystemRenderer() override;

    Ref<Mesh> GetMesh() const override { return m_mesh; }
    void OnAboutToBeDrawn() override;

private:
    void OnWake() override;

    Ref<Mesh> m_mesh;
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace vantor
