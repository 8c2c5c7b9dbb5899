#version 440
layout(location = 0) in vec4 aVertexCoord;
layout(location = 1) in vec4 aPrevVertexCoord;
layout(location = 2) in vec4 aNextVertexCoord;
layout(location = 3) in float aWindingReversed;
layout(location = 4) in float aCumulativeLengthMap;
layout(location = 5) in float aCumulativeLengthWrap;
layout(location = 6) in float aIsFirstPoint;

layout(location = 0) out float refVHalfLineWidth;
layout(location = 1) out float vUPos;
layout(location = 2) out float linePart;
layout(location = 3) out float circleX;
layout(location = 4) out float circleY;
layout(location = 5) out float refRadius;
layout(location = 6) out float refAngle;
layout(location = 7) out float vCumulativeLengthScreen;
// The screen ends of the segment this vertex lies on.
layout(location = 8) flat out vec2 lineStartScreenPos;
layout(location = 9) flat out vec2 lineEndScreenPos;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    float lineWidth;
    vec4 color;
    vec4 highlightColor;
    vec2 viewportSize;
    float antialiasRadius;
    float highlightWidth;
    float gapSize;
    float dashSize;
    uint highlightEnabled;
    uint showInnerHighlight;
};

out gl_PerVertex { vec4 gl_Position; };

vec4 clipOf(vec2 p)
{
    // z stays 0, as for the fills: the scene graph's matrix makes it the item's own depth in the
    // drawing order, so a border is not hidden by, or drawn over, opaque items stacked otherwise.
    return matrix * vec4((p - originCoordinate) * zoomFactor, 0.0, 1.0);
}

vec2 screenOf(vec4 clip)
{
    return viewportSize * (clip.xy / clip.w + 1.0) / 2.0;
}

vec2 unitOf(vec2 v)
{
    float len = length(v);
    return len > 0.0 ? v / len : vec2(0.0);
}

vec2 curr;
vec2 prev;
vec2 next;

// Direction and length of the miter at the current point for half width h.
void miter(float h, out vec2 direction, out float len)
{
    if (curr == next) {
        vec2 d = unitOf(curr - prev);
        direction = vec2(d.y, -d.x);
        len = h;
    } else if (curr == prev) {
        vec2 d = unitOf(next - curr);
        direction = vec2(d.y, -d.x);
        len = h;
    } else {
        vec2 a = unitOf(curr - next);
        vec2 b = unitOf(curr - prev);
        vec2 sum = a + b;
        if (abs(sum.x) < 1e-7 && abs(sum.y) < 1e-7) {
            direction = vec2(a.y, -a.x);
            len = h;
        } else {
            direction = normalize(sum);
            len = h / dot(direction, vec2(a.y, -a.x));
        }
    }
}

void main()
{
    vec4 clip = clipOf(aVertexCoord.xy);
    curr = screenOf(clip);
    prev = screenOf(clipOf(aPrevVertexCoord.xy));
    next = screenOf(clipOf(aNextVertexCoord.xy));

    vec2 v = vec2(curr.y - prev.y, prev.x - curr.x);
    bool folded = dot(v, next - prev) <= 0.0;
    int role = gl_VertexIndex % 8;
    int notFoldedPositions[8] = int[8](2, 1, 1, 6, 3, 5, 4, 5);
    int foldedPositions[8] = int[8](1, 2, 1, 3, 6, 5, 5, 4);
    int position = folded ? foldedPositions[role] : notFoldedPositions[role];

    float s = folded ? -1.0 : 1.0;
    bool highlighted = highlightEnabled != 0u;
    bool inner = showInnerHighlight != 0u;
    float base = max(0.5, lineWidth / 2.0) + antialiasRadius;
    float h = base + ((highlighted && (s > 0.0 || inner)) ? highlightWidth : 0.0);
    float hi = base + ((highlighted && (-s > 0.0 || inner)) ? highlightWidth : 0.0);

    vec2 fromPrev = unitOf(curr - prev);
    vec2 fromNext = unitOf(curr - next);
    float halfAngle = acos(clamp(dot(fromPrev, fromNext), -1.0, 1.0)) / 2.0;
    float shortest = min(distance(curr, prev), distance(curr, next));

    vec2 pos = curr;
    float width = 0.0;
    float refWidth = 0.0;
    float sideSign = 0.0;
    linePart = 0.0;
    circleX = 0.0;
    circleY = 0.0;
    refRadius = 0.0;
    refAngle = 0.0;

    vec2 innerDirection;
    float innerLength;
    miter(hi, innerDirection, innerLength);

    bool sideVertex = position == 1 || position == 5;
    float sideSignOfVertex = s;
    float sideHalfWidth = h;
    if ((position == 2 || position == 4) && abs(innerLength) > shortest) {
        sideVertex = true;
        sideSignOfVertex = -s;
        sideHalfWidth = hi;
    }

    if (position == 0) {
        // The point itself; never part of a triangle.
    } else if (sideVertex) {
        bool previousSegment = position == 1 || position == 2;
        vec2 d = previousSegment ? unitOf(curr - prev) : unitOf(next - curr);
        vec2 n = vec2(-d.y, d.x);
        float q = sideSignOfVertex;
        float hh = sideHalfWidth;
        pos = curr + n * q * hh;
        width = hh;
        refWidth = hh;
        circleX = previousSegment ? q * (-hh * cos(halfAngle)) : q * hh * cos(halfAngle);
        circleY = hh * sin(halfAngle);
        refRadius = hh;
        refAngle = halfAngle;
        sideSign = q;
    } else if (position == 6) {
        vec2 direction;
        float len;
        miter(h, direction, len);
        pos = curr + direction * 2.0 * h;
        width = s * 2.0 * h / (len / h);
        refWidth = h;
        circleX = 0.0;
        circleY = 2.0 * h;
        refRadius = h;
        refAngle = halfAngle;
        linePart = 1.0;
        sideSign = s;
    } else {
        // Miter centre vertex (position 3, or 2 and 4 when the miter stays short).
        float maximum = position == 3 ? shortest : innerLength;
        float dist = sign(innerLength) * min(abs(maximum), abs(innerLength));
        pos = curr + innerDirection * (-s) * dist;
        width = dist / (innerLength / hi);
        refWidth = hi;
        circleX = 0.0;
        circleY = -s * dist;
        refRadius = h;
        refAngle = halfAngle;
        sideSign = -s;
    }

    refVHalfLineWidth = refWidth;
    vUPos = sideSign * width;

    bool reversed = aWindingReversed > 0.5;
    bool previousEnds = position == 1 || position == 2 || reversed;
    lineStartScreenPos = previousEnds ? prev : curr;
    lineEndScreenPos = previousEnds ? curr : next;
    // A reversed ring (a hole) runs the other way: its segment towards the previous point is the one
    // the other positions measure, so reversal flips the choice. Taking the previous segment for
    // both, the dashes of holes came out several times too many and out of step along every edge.
    bool towardsPrevious = (position == 1 || position == 2) != reversed;
    float scale;
    float len;
    if (towardsPrevious) {
        scale = distance(curr, prev) / (distance(aVertexCoord.xy, aPrevVertexCoord.xy) + 1e-7);
        len = aIsFirstPoint > 0.5 ? aCumulativeLengthWrap : aCumulativeLengthMap;
    } else {
        scale = distance(curr, next) / (distance(aVertexCoord.xy, aNextVertexCoord.xy) + 1e-7);
        len = aCumulativeLengthMap;
    }
    vCumulativeLengthScreen = len * scale;

    gl_Position = vec4(((pos * 2.0 / viewportSize) - 1.0) * clip.w, clip.z, clip.w);
}
