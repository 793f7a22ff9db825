#pragma once

namespace qb {

// What a frame, or one pass of it, handed to the graphics card.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // How many batches of what stands still were built again.
    int stillBatchesBuilt = 0;

    RenderStats& operator+=(RenderStats other)
    {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        stillBatchesBuilt += other.stillBatchesBuilt;
        return *this;
    }
};

} // namespace qb
