// Image mask lookup: linear interpolation between the control points of the mask row.

layout(std430, set = 0, binding = 4) readonly buffer MaskCols { int16_t maskCols[]; };
layout(std430, set = 0, binding = 5) readonly buffer MaskVals { uint8_t maskVals[]; };
layout(std430, set = 0, binding = 6) readonly buffer MaskRowBegins { uint maskRowBegins[]; };

// 16- and 8-bit elements are only stored, never computed with: widen on load.
float maskCol(uint i)
{
    return float(int(maskCols[i]));
}

float maskVal(uint i)
{
    return float(uint(maskVals[i]));
}

float getMaskValue(vec2 q)
{
    const vec2 m = q * focalLength;
    const int row = int(round(m.y));
    if (row < cameraMaskRowBegin || row >= cameraMaskRowEnd) {
        return 1.0;
    }
    const uint o = cameraMaskRowBeginsOffset + uint(row - cameraMaskRowBegin);
    uint i0 = maskRowBegins[o];
    if (i0 == maskRowBegins[o + 1]) {
        return 1.0;
    }
    uint i1 = maskRowBegins[o + 1] - 1;
    const float col = m.x;
    if (col <= maskCol(i0)) {
        return maskVal(i0) / 255.0;
    }
    if (col >= maskCol(i1)) {
        return maskVal(i1) / 255.0;
    }
    while (i1 - i0 > 1) {
        const uint i = i0 + (i1 - i0) / 2;
        if (col > maskCol(i)) {
            i0 = i;
        } else {
            i1 = i;
        }
    }
    const float valA = maskVal(i0);
    const float valB = maskVal(i1);
    if (valA == valB) {
        return valA / 255.0;
    }
    const float colA = maskCol(i0);
    const float colB = maskCol(i1);
    return (valA + (valB - valA) * (col - colA) / (colB - colA)) / 255.0;
}
