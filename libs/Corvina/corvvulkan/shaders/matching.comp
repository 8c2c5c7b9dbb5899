#version 450
// Brute-force matching of 384-bit binary descriptors with the distance-ratio test.
// x indexes the descriptors of the first set; the 16 lanes in y split the second set
// and combine their nearest and second-nearest distances through shared memory.

#define CHUNK_COUNT 12
#define MAX_DESCRIPTOR_DISTANCE (CHUNK_COUNT * 32)
#define WORKGROUP_SIZE_X 8
#define WORKGROUP_SIZE_Y 16

layout(local_size_x = WORKGROUP_SIZE_X, local_size_y = WORKGROUP_SIZE_Y, local_size_z = 1) in;

struct Match {
    int id1;
    int id2;
    float distance;
};

layout(std430, set = 0, binding = 0) readonly buffer Descriptor1 { uint descriptor1[]; };
layout(std430, set = 0, binding = 1) readonly buffer Descriptor2 { uint descriptor2[]; };
layout(std430, set = 0, binding = 2) buffer Matches { Match matches[]; };

layout(push_constant) uniform PushConsts {
    uint descriptorSize1;
    uint descriptorSize2;
    float distRatio;
} pc;

struct ReductionValues {
    uint dist1;
    uint dist2;
    int index;
};

shared ReductionValues reduction[WORKGROUP_SIZE_X][WORKGROUP_SIZE_Y / 2];

void main()
{
    const uint i = gl_GlobalInvocationID.x;
    const uint lane = gl_LocalInvocationID.y;
    const uint lx = gl_LocalInvocationID.x;
    const bool inRange = i < pc.descriptorSize1;

    uint best = MAX_DESCRIPTOR_DISTANCE + 1;
    uint second = MAX_DESCRIPTOR_DISTANCE + 1;
    int bestIndex = -1;

    if (inRange) {
        uint own[CHUNK_COUNT];
        for (uint c = 0; c < CHUNK_COUNT; ++c) {
            own[c] = descriptor1[i * CHUNK_COUNT + c];
        }
        for (uint j = lane; j < pc.descriptorSize2; j += WORKGROUP_SIZE_Y) {
            uint d = 0;
            for (uint c = 0; c < CHUNK_COUNT; ++c) {
                d += uint(bitCount(own[c] ^ descriptor2[j * CHUNK_COUNT + c]));
            }
            if (d < best) {
                second = best;
                best = d;
                bestIndex = int(j);
            } else if (d < second) {
                second = d;
            }
        }
    }

    for (uint offset = WORKGROUP_SIZE_Y / 2; offset > 0; offset /= 2) {
        if (lane >= offset && lane < 2 * offset) {
            reduction[lx][lane - offset] = ReductionValues(best, second, bestIndex);
        }
        barrier();
        if (lane < offset) {
            const ReductionValues o = reduction[lx][lane];
            if (best <= o.dist1) {
                second = min(o.dist1, second);
            } else {
                second = min(best, o.dist2);
                bestIndex = o.index;
                best = o.dist1;
            }
        }
        barrier();
    }

    if (inRange && lane == 0) {
        if (bestIndex >= 0 && float(best) <= float(second) * pc.distRatio) {
            matches[i] = Match(int(i), bestIndex, float(best) / float(MAX_DESCRIPTOR_DISTANCE));
        } else {
            matches[i] = Match(int(i), bestIndex, -1.0);
        }
    }
}
