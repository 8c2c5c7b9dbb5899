// Per-channel median of 3 to 15 colours: the value at 0-based position n / 2 of each channel's
// sorted values (the upper middle value for even n). Forgetful selection: keep n / 2 + 2
// candidates, drop the smallest and largest, take the next value, until all are in.
// (The kept candidates are only ever compared, never sorted as a whole.)

void s2(inout vec3 a, inout vec3 b)
{
    const vec3 t = a;
    a = min(t, b);
    b = max(t, b);
}

// Moves the per-channel minimum of v[first..last] to v[first] and the maximum to v[last].
void mnmx(inout vec3 v[15], int first, int last)
{
    for (int k = first + 1; k <= last; ++k) {
        s2(v[first], v[k]);
    }
    for (int k = first + 1; k < last; ++k) {
        s2(v[k], v[last]);
    }
}

vec3 computeMedian(vec3 samples[15], int n)
{
    vec3 v[15] = samples;
    int first = 0;
    int last = n / 2 + 1; // n / 2 + 2 candidates
    mnmx(v, first, last);
    for (int next = last + 1; next < n; ++next) {
        // Drop the current minimum and maximum; the new value takes the maximum's place.
        first += 1;
        v[last] = v[next];
        mnmx(v, first, last);
    }
    // Even n leaves four candidates: without their minimum and maximum the larger of the two
    // middle ones is the median. Odd n leaves three: the middle one is.
    if (last - first == 3) {
        return max(v[first + 1], v[last - 1]);
    }
    s2(v[first], v[first + 1]);
    s2(v[first + 1], v[last]);
    s2(v[first], v[first + 1]);
    return v[first + 1];
}
