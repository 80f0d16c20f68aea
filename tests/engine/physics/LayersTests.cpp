/*
 * Checks the table that maps layer names to indexes and back, the bit masks built from names, and
 * the values that stand for an unknown name or index.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using eng::Layers;

// Layers are process-wide, so each test uses names of its own.
TEST(Layers, NamesAndIndexesRoundTripAndMasksSetTheirBits) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    const int a = Layers::Register("LayersTestA");
    const int b = Layers::Register("LayersTestB");
    // Index 0 belongs to Default, so a newly registered name must land above it.
    ASSERT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(Layers::Register("LayersTestA"), a);  // a known name keeps its index
    EXPECT_EQ(Layers::NameToLayer("LayersTestB"), b);
    EXPECT_EQ(Layers::LayerToName(a), "LayersTestA");
    EXPECT_EQ(Layers::GetMask("LayersTestA", "LayersTestB"), (1 << a) | (1 << b));
    EXPECT_EQ(Layers::GetMask("Default"), 1);
}

TEST(Layers, UnknownNamesAndIndexesReadAsNone) {
    eng::LogCapture log;
    EXPECT_EQ(Layers::NameToLayer("LayersTestNeverRegistered"), -1);
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(Layers::MAX_LAYERS), "");
    // In range but without a name, unlike the two indexes above, which lie outside the table.
    EXPECT_EQ(Layers::LayerToName(Layers::MAX_LAYERS - 1), "");
    const int c = Layers::Register("LayersTestC");
    // The unknown name adds no bit and does not spoil the known one's.
    EXPECT_EQ(Layers::GetMask("LayersTestC", "LayersTestNeverRegistered"), 1 << c);
    EXPECT_TRUE(log.Contains("Layer 'LayersTestNeverRegistered' is not defined."));
    EXPECT_EQ(Layers::Register(""), -1);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

}  // namespace
