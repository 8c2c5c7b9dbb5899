// Per-channel median of 3 to 15 colours: the value at 0-based position n / 2 of each channel's
// sorted values (the upper middle value for even n). Forgetful selection: keep n / 2 + 2
// candidates, move their minimum and maximum to the ends, drop both, take the next value, until
// all are in. Every count has its own fixed sequence of exchanges on constant positions, so the
// selection neither sorts, nor indexes the samples dynamically, nor branches on their values.

// Puts the per-channel smaller value into a and the larger into b.
void s2(inout vec3 a, inout vec3 b)
{
    const vec3 t = a;
    a = min(t, b);
    b = max(t, b);
}

// Minimum of the set into its first, maximum into its last argument; the others keep the rest.
void mn3(inout vec3 a, inout vec3 b, inout vec3 c)
{
    s2(a, b);
    s2(a, c);
}

void mx3(inout vec3 a, inout vec3 b, inout vec3 c)
{
    s2(a, c);
    s2(b, c);
}

void mn4(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d)
{
    s2(a, b);
    s2(c, d);
    s2(a, c);
}

void mx4(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d)
{
    s2(a, b);
    s2(c, d);
    s2(b, d);
}

void mn5(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e)
{
    s2(a, b);
    s2(c, d);
    mn3(a, c, e);
}

void mx5(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e)
{
    s2(a, b);
    s2(c, d);
    mx3(b, d, e);
}

void mnmx3(inout vec3 a, inout vec3 b, inout vec3 c)
{
    s2(a, b);
    s2(a, c);
    s2(b, c);
}

void mnmx4(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d)
{
    s2(a, b);
    s2(c, d);
    s2(a, c);
    s2(b, d);
}

void mnmx5(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e)
{
    s2(a, b);
    s2(c, d);
    mn3(a, c, e);
    mx3(b, d, e);
}

void mnmx6(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e, inout vec3 f)
{
    s2(a, d);
    s2(b, e);
    s2(c, f);
    mn3(a, b, c);
    mx3(d, e, f);
}

void mnmx7(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e, inout vec3 f, inout vec3 g)
{
    s2(a, b);
    s2(c, d);
    s2(e, f);
    mn4(a, c, e, g);
    mx4(b, d, f, g);
}

void mnmx8(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e, inout vec3 f, inout vec3 g,
           inout vec3 h)
{
    s2(a, b);
    s2(c, d);
    s2(e, f);
    s2(g, h);
    mn4(a, c, e, g);
    mx4(b, d, f, h);
}

void mnmx9(inout vec3 a, inout vec3 b, inout vec3 c, inout vec3 d, inout vec3 e, inout vec3 f, inout vec3 g,
           inout vec3 h, inout vec3 i)
{
    s2(a, b);
    s2(c, d);
    s2(e, f);
    s2(g, h);
    mn5(a, c, e, g, i);
    mx5(b, d, f, h, i);
}

// n outside 3..15 is not a sample count of the deghosting pass; it yields the first colour.
vec3 computeMedian(vec3 samples[15], int n)
{
    vec3 v[15] = samples;
    // Counts 2m and 2m + 1 share their start; the odd one ends with one more three-element step.
    if (n == 3) {
        mnmx3(v[0], v[1], v[2]);
        return v[1];
    }
    if (n == 4 || n == 5) {
        mnmx4(v[0], v[1], v[2], v[3]);
        if (n == 4) return max(v[1], v[2]);
        mnmx3(v[1], v[2], v[4]);
        return v[2];
    }
    if (n == 6 || n == 7) {
        mnmx5(v[0], v[1], v[2], v[3], v[4]);
        mnmx4(v[1], v[2], v[3], v[5]);
        if (n == 6) return max(v[2], v[3]);
        mnmx3(v[2], v[3], v[6]);
        return v[3];
    }
    if (n == 8 || n == 9) {
        mnmx6(v[0], v[1], v[2], v[3], v[4], v[5]);
        mnmx5(v[1], v[2], v[3], v[4], v[6]);
        mnmx4(v[2], v[3], v[4], v[7]);
        if (n == 8) return max(v[3], v[4]);
        mnmx3(v[3], v[4], v[8]);
        return v[4];
    }
    if (n == 10 || n == 11) {
        mnmx7(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        mnmx6(v[1], v[2], v[3], v[4], v[5], v[7]);
        mnmx5(v[2], v[3], v[4], v[5], v[8]);
        mnmx4(v[3], v[4], v[5], v[9]);
        if (n == 10) return max(v[4], v[5]);
        mnmx3(v[4], v[5], v[10]);
        return v[5];
    }
    if (n == 12 || n == 13) {
        mnmx8(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        mnmx7(v[1], v[2], v[3], v[4], v[5], v[6], v[8]);
        mnmx6(v[2], v[3], v[4], v[5], v[6], v[9]);
        mnmx5(v[3], v[4], v[5], v[6], v[10]);
        mnmx4(v[4], v[5], v[6], v[11]);
        if (n == 12) return max(v[5], v[6]);
        mnmx3(v[5], v[6], v[12]);
        return v[6];
    }
    if (n == 14 || n == 15) {
        mnmx9(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        mnmx8(v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[9]);
        mnmx7(v[2], v[3], v[4], v[5], v[6], v[7], v[10]);
        mnmx6(v[3], v[4], v[5], v[6], v[7], v[11]);
        mnmx5(v[4], v[5], v[6], v[7], v[12]);
        mnmx4(v[5], v[6], v[7], v[13]);
        if (n == 14) return max(v[6], v[7]);
        mnmx3(v[6], v[7], v[14]);
        return v[7];
    }
    return v[0];
}
