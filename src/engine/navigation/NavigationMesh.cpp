/*
 * Turns a scene's running box and mesh colliders into one shared navigation mesh and answers
 * nearest-point and path queries on it. A bake goes one way: triangles are gathered in world
 * space, Recast makes polygons of them, Detour loads those, and the result replaces what Current()
 * holds. Both kinds of query start in Nearest, which gives nothing while no mesh is loaded, so
 * asking before a bake or after a clear is a miss and not an error. A bake step that fails throws,
 * and the owning pointers free what was made so far.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace vantor {
namespace {

// Bounds both the polygons of one path and its corners, and so the size of the stack arrays in
// CalculatePath. A longer way is cut off here and comes out as Partial.
constexpr int kMaxPolygons = 256;
// Detour refuses to build its data from polygons with more than 6 vertices.
constexpr int kMaxVerticesPerPolygon = 6;

// World-space geometry in the flat arrays that Recast reads: three floats a vertex, three indices
// a triangle.
struct Triangles {
    std::vector<float> vertices;  ///< x, y, z of each.
    std::vector<int> indices;

    void Add(const Mesh& mesh, const Matrix4& toWorld) {
        // The mesh's own indices start at 0, so they are shifted by the vertices already held.
        // This must be read before the loop adds more: with 72 floats stored, first is 24 and
        // index 5 becomes 29.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vector3 point : mesh.Positions()) {
            const Vector3 world = toWorld.MapPoint(point);
            vertices.insert(vertices.end(), {world.x, world.y, world.z});
        }
        // A mirroring pose turns the faces over, and Recast judges a slope by the winding.
        const bool mirrors = toWorld.Mirrors();
        const auto source = mesh.Indices();
        // An incomplete triple at the end is dropped: 7 indices give two triangles. Adding to i,
        // and not subtracting from the unsigned size, keeps an empty list from wrapping round.
        for (size_t i = 0; i + 2 < source.size(); i += 3) {
            const int a = first + static_cast<int>(source[i]);
            const int b = first + static_cast<int>(source[i + 1]);
            const int c = first + static_cast<int>(source[i + 2]);
            indices.insert(indices.end(), {a, mirrors ? c : b, mirrors ? b : c});
        }
    }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Collects the colliders that run and whose layer is in the mask. Only boxes and mesh colliders
// add triangles; another shape passes both tests below and leaves nothing.
Triangles GatherTriangles(int layers) {
    Triangles triangles;
    for (const Ref<Collider> collider : Scenes::FindAll<Collider>()) {
        if (!collider->IsRunning() || !(layers & Layers::MaskOf(collider->Owner()->Layer()))) continue;
        const Matrix4& toWorld = collider->GetTransform()->LocalToWorld();
        if (const auto box = dynamic_cast<BoxCollider*>(collider.Get())) {
            // A box has no mesh of its own, so the cube primitive is stretched to its size and
            // moved to its center first, and then takes the object's pose.
            triangles.Add(*Primitives::MeshOf(Primitive::Cube),
                          toWorld * Matrix4::FromPose(box->Center(), Quaternion::Identity, box->Size()));
        } else if (const auto meshCollider = dynamic_cast<MeshCollider*>(collider.Get())) {
            Ref<Mesh> mesh = meshCollider->GetMesh();
            // A mesh collider without a mesh borrows the one its object's MeshRenderer draws. With
            // neither, it is skipped.
            if (!mesh) {
                if (const auto renderer = collider->Owner()->Get<MeshRenderer>()) mesh = renderer->GetMesh();
            }
            if (mesh) triangles.Add(*mesh, toWorld);
        }
    }
    return triangles;
}

// Recast and Detour objects come from the libraries' own allocators, so plain delete must not be
// used on them. The overload is picked by the pointer's type.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
template <class T>
using Owned = std::unique_ptr<T, RecastDeleter>;

// The query keeps a plain pointer to the mesh, so the two are replaced and cleared together. Being
// declared last, the query is destroyed first.
struct Baked {
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query;
};

// Made empty on first use, with both pointers null until a bake succeeds.
Baked& Current() {
    static Baked baked;
    return baked;
}

void Check(bool isDone, const char* step) {
    if (!isDone) throw Error("The navigation mesh could not be baked: {} failed", step);
}

/// The polygons and their details, as Recast makes them from the triangles.
std::pair<Owned<rcPolyMesh>, Owned<rcPolyMeshDetail>> BuildPolygons(const Triangles& triangles,
                                                                    const NavigationBakeSettings& s) {
    // False turns off the context's logging and timers; failures are told by the return values
    // instead.
    rcContext context(false);
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Recast counts these in cells. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through where its true size would not fit. The default settings give 18
    // cells of height, 5 of climb and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Edges are split at about 12 world units, which is 60 cells of 0.2.
    config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their world size changes with cellSize: at 0.2, 64
    // cells are 2.56 square units and 400 are 16.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    config.detailSampleDist = s.cellSize * 6;
    config.detailSampleMaxError = s.cellHeight;
    // The grid is sized from these bounds, so they have to be known first.
    rcCalcBounds(triangles.vertices.data(), triangles.VertexCount(), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield> field(rcAllocHeightfield());
    Check(field && rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch),
          "the height field");
    // Zero is Recast's unwalkable area. The marking below writes only the triangles that are flat
    // enough, so the steep ones keep this value.
    std::vector<unsigned char> areas(triangles.TriangleCount(), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, triangles.vertices.data(),
                            triangles.VertexCount(), triangles.indices.data(), triangles.TriangleCount(),
                            areas.data());
    Check(rcRasterizeTriangles(&context, triangles.vertices.data(), triangles.VertexCount(),
                               triangles.indices.data(), areas.data(), triangles.TriangleCount(), *field,
                               config.walkableClimb),
          "rasterising");
    // The first filter can make a span walkable when it is a low step above a walkable one; the
    // other two only take walkability away, at ledges and under low ceilings. Run after them, the
    // first could bring back what they removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    Check(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field,
                                               *compact),
          "compacting");
    // Shrinks the surface by the agent's radius, so that a path, which is only a line, keeps the
    // agent's body clear of walls and edges.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "eroding");
    // The regions are grown from this distance field, so it must be built before them.
    Check(rcBuildDistanceField(&context, *compact), "the distance field");
    Check(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");

    Owned<rcContourSet> contours(rcAllocContourSet());
    Check(contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                      *contours),
          "contours");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh());
    Check(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "polygons");
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Check(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail),
          "details");
    // Recast can succeed and still leave no polygons, for instance when each triangle is too
    // steep.
    if (polygons->npolys == 0) throw Error("The navigation mesh has no walkable surface");
    for (int i = 0; i < polygons->npolys; ++i) {
        // Flags are what an area mask selects: area 0 is flag 1.
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        // The area may be overwritten only after the flag was taken from it. Detour then sees a
        // single area, and the flag alone tells whether a polygon can be walked.
        polygons->areas[i] = 0;
    }
    return {std::move(polygons), std::move(detail)};
}

// The parameters only point into the two Recast meshes. Detour copies them into a block of its
// own, so the caller may free both afterwards.
Baked Load(rcPolyMesh& polygons, rcPolyMeshDetail& detail, const NavigationBakeSettings& s) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.detailMeshes = detail.meshes;
    parameters.detailVerts = detail.verts;
    parameters.detailVertsCount = detail.nverts;
    parameters.detailTris = detail.tris;
    parameters.detailTriCount = detail.ntris;
    // Detour takes these three in world units, unlike the cell counts given to Recast.
    parameters.walkableHeight = s.agentHeight;
    parameters.walkableRadius = s.agentRadius;
    parameters.walkableClimb = s.agentClimb;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    parameters.cs = s.cellSize;
    parameters.ch = s.cellHeight;
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&parameters, &data, &size), "making the Detour data");
    Baked baked{Owned<dtNavMesh>(dtAllocNavMesh()), Owned<dtNavMeshQuery>(dtAllocNavMeshQuery())};
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds. Until then it is still
    // ours, so a failure must free it before Check throws.
    if (!baked.mesh || dtStatusFailed(baked.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false, "loading the Detour data");
    }
    // The 2048 search nodes limit how much of the mesh one path search can explore.
    Check(baked.query && !dtStatusFailed(baked.query->init(baked.mesh.get(), 2048)), "the query");
    return baked;
}

// A polygon passes when its flags share a bit with the mask. As walkable polygons carry flag 1,
// the masks 1 and -1 find them, while 2 or 0 finds nothing.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

/// The nearest polygon and point within a box of `reach` around `position`.
std::optional<std::pair<dtPolyRef, Vector3>> Nearest(Vector3 position, float reach,
                                                     const dtQueryFilter& filter) {
    const auto& query = Current().query;
    // Written as a negated comparison so that a NaN reach is refused along with a negative one. A
    // NaN or infinity in any coordinate also makes the sum non-finite, so one test covers all
    // three.
    if (!query || !(reach >= 0) || !std::isfinite(position.x + position.y + position.z)) return std::nullopt;
    const float extents[3] = {reach, reach, reach};
    dtPolyRef polygon = 0;
    float point[3];
    // Detour reports success even when the box holds no polygon, and then leaves the reference 0.
    if (dtStatusFailed(query->findNearestPoly(&position.x, extents, &filter, &polygon, point)) || !polygon)
        return std::nullopt;
    const Vector3 found{point[0], point[1], point[2]};
    // The search box reaches further at its corners than along its axes. With a reach of 2, a
    // point offset by 1.5 in both x and z lies in the box but is about 2.12 away, and is refused.
    if (Distance(found, position) > reach) return std::nullopt;
    return std::pair(polygon, found);
}

}  // namespace

void NavigationMesh::Bake(const NavigationBakeSettings& settings) {
    const Triangles triangles = GatherTriangles(settings.layers);
    // Recast's bounds calculation reads the first vertex unconditionally, so empty input has to
    // stop here.
    if (triangles.TriangleCount() == 0) throw Error("The navigation mesh has no colliders to bake from");
    auto [polygons, detail] = BuildPolygons(triangles, settings);
    // The assignment comes last, so an error thrown by any earlier step leaves the former mesh in
    // use.
    Current() = Load(*polygons, *detail, settings);
}

void NavigationMesh::Clear() {
    Current() = {};
}

bool NavigationMesh::IsBaked() {
    // Load returns only with both parts ready, so the query alone answers for the mesh too.
    return Current().query != nullptr;
}

std::optional<Vector3> NavigationMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    const auto nearest = Nearest(position, maxDistance, FilterOf(areaMask));
    return nearest ? std::optional(nearest->second) : std::nullopt;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a straight
// line through that chain to get the corners.
bool NavigationMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavigationPath& path) {
    // The ends are looked for near where they are, as an agent on the mesh would.
    constexpr float kEndReach = 2;
    // Done before anything can fail, so each early return leaves an empty, Invalid path. It also
    // keeps the corners appended below from following old ones.
    path.ClearCorners();
    const dtQueryFilter filter = FilterOf(areaMask);
    const auto start = Nearest(from, kEndReach, filter);
    const auto end = Nearest(to, kEndReach, filter);
    if (!start || !end) return false;

    // Needs no null check: Nearest has just succeeded, which it cannot do without a query.
    const auto& query = Current().query;
    dtPolyRef polygons[kMaxPolygons];
    int polygonCount = 0;
    const dtStatus status = query->findPath(start->first, end->first, &start->second.x, &end->second.x,
                                            &filter, polygons, &polygonCount, kMaxPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return false;

    Vector3 goal = end->second;
    // When the end cannot be reached, Detour still succeeds and gives the polygons towards the
    // place nearest to it. The last polygon then differs from the end's, and the goal is moved
    // onto that last one.
    const bool reachesEnd = polygons[polygonCount - 1] == end->first;
    if (!reachesEnd) query->closestPointOnPoly(polygons[polygonCount - 1], &end->second.x, &goal.x, nullptr);
    float corners[kMaxPolygons * 3];
    int cornerCount = 0;
    // The corners include the start and the goal, so a path within one polygon has two when those
    // points differ. The null arguments are per-corner flags and polygons, which are not needed.
    if (dtStatusFailed(query->findStraightPath(&start->second.x, &goal.x, polygons, polygonCount, corners,
                                               nullptr, nullptr, &cornerCount, kMaxPolygons)))
        return false;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back({corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]});
    path.status = reachesEnd && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavigationPathStatus::Complete
                                                                           : NavigationPathStatus::Partial;
    return true;
}

// `from` is a copy that moves along the corners. From (0,0,0) over (3,0,0) to (3,0,4) it adds 3
// and 4 to give 7; a path without corners gives 0.
float NavigationMesh::PathLength(Vector3 from, const NavigationPath& path) {
    float length = 0;
    for (const Vector3 corner : path.corners) {
        length += Distance(from, corner);
        from = corner;
    }
    return length;
}

void NavigationBake::Bake() {
    // cellHeight is not a field of the component, so it keeps the default of the settings.
    NavigationMesh::Bake({.layers = layers,
                          .cellSize = cellSize,
                          .agentRadius = agentRadius,
                          .agentHeight = agentHeight,
                          .agentClimb = agentClimb,
                          .maxSlope = maxSlope});
}

void NavigationPath::Describe(Type<NavigationPath>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, status, corners, ClearCorners);
}

void NavigationBake::Describe(Type<NavigationBake>& type) {
    VANTOR_MEMBERS(type, layers, agentRadius, agentHeight, agentClimb, maxSlope, cellSize, Bake);
}

VANTOR_ENUM(NavigationPathStatus, Complete, Partial, Invalid);
VANTOR_TYPE(NavigationPath);
VANTOR_TYPE(NavigationBake);
VANTOR_TYPE(NavigationMesh, [](Type<NavigationMesh>& type) {
    type.Constant("AllAreas", NavigationMesh::kAllAreas);
    VANTOR_MEMBERS(type, Clear, IsBaked, CalculatePath, PathLength);
    // Scripts get a bool and an out parameter in place of the optional. On a miss `hit` is set to
    // the position asked for, so it always holds a defined value.
    type.Member(
        "SamplePosition",
        +[](Vector3 position, Vector3& hit, float maxDistance, int areaMask) {
            const auto found = NavigationMesh::SamplePosition(position, maxDistance, areaMask);
            hit = found.value_or(position);
            return found.has_value();
        },
        "position, hit, maxDistance, areaMask");
});

}  // namespace vantor
