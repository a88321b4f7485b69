// Laying out a stunt track: pieces join end to end, curves turn the road, gaps leave no road
// and lower the landing, a loop comes out beside its entry on the same heading, and the route
// guide runs along the road to the finish.
#include <gtest/gtest.h>

#include "content/prefabs/StuntTrackBuilder.h"

namespace {

StuntTrack Track(std::vector<TrackPiece> pieces) {
    StuntTrack t;
    t.name = "Level2";
    t.level = 2;
    t.start = {{0, 0, 0}, 0};
    pieces.push_back({PieceKind::finish});
    pieces.back().width = DefaultRoadWidth;
    t.pieces = std::move(pieces);
    return t;
}

TrackPiece Straight(double length) { return {PieceKind::straight, length, DefaultRoadWidth}; }

void ExpectNear(const engine::Vec3& a, const engine::Vec3& b, double tolerance = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(StuntTrackBuilderTest, PiecesJoinEndToEndAndTheFinishIsTheEnd) {
    TrackPiece curve{PieceKind::curve, 0, DefaultRoadWidth, 90, 20};
    TrackPiece ramp{PieceKind::ramp, 10, DefaultRoadWidth, 0, 0, 2};
    TrackPiece gap{PieceKind::gap, 8, DefaultRoadWidth};
    gap.drop = 3;
    const content::TrackLayout layout = content::LayOutTrack(Track({Straight(30), curve, ramp, gap, Straight(10)}));
    // 30 forward, a right turn of radius 20 (to x 20, z 50, heading 90), 10 up a ramp rising
    // 2, 8 over the gap dropping 3, 10 on.
    ExpectNear(layout.end.position, {48, -1, 50}, 1e-6);
    EXPECT_NEAR(layout.end.heading, 90, 1e-9);
    // The route guide never crosses the gap: no point lies over it.
    for (const engine::Vec3& p : layout.route) EXPECT_FALSE(p.x > 30.5 && p.x < 37.5) << p.x;
    EXPECT_GT(layout.route.size(), 10u);
    ExpectNear(layout.route.back(), layout.end.position);
}

TEST(StuntTrackBuilderTest, ALoopComesOutBesideItsEntryOnTheSameHeading) {
    TrackPiece loop{PieceKind::loop, 0, DefaultRoadWidth, 0, 8};
    const content::TrackLayout layout = content::LayOutTrack(Track({Straight(20), loop, Straight(10)}));
    EXPECT_NEAR(layout.end.heading, 0, 1e-9);
    EXPECT_NEAR(layout.end.position.y, 0, 1e-9);
    EXPECT_GT(layout.end.position.x, 6);  // beside the entry, clear of the car coming in
    double top = 0;
    for (const content::TrackBox& b : layout.road) top = std::max(top, b.center.y);
    EXPECT_NEAR(top, 16, 1);  // it stands twice its radius high
}

TEST(StuntTrackBuilderTest, ZonesAndMarkersLieWhereTheyWereLaid) {
    TrackPiece water{PieceKind::water, 12, 30};
    water.depth = 6;
    const content::TrackLayout layout = content::LayOutTrack(
        Track({Straight(20), {PieceKind::checkpoint}, water, Straight(20), {PieceKind::hero}}));
    ASSERT_EQ(layout.zones.size(), 1u);
    ExpectNear(layout.zones[0].center, {0, -6, 26});
    ASSERT_EQ(layout.markers.size(), 2u);
    EXPECT_EQ(layout.markers[0].kind, PieceKind::checkpoint);
    ExpectNear(layout.markers[0].at.position, {0, 0, 20});
    ExpectNear(layout.markers[1].at.position, {0, 0, 40});
}

}  // namespace
