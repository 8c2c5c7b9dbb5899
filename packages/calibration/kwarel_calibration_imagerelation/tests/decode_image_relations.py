#!/usr/bin/env python3
"""Decodes an image-relations work file and prints one line per field group (test helper)."""
import struct
import sys

data = open(sys.argv[1], 'rb').read()
offset = 0


def take(fmt):
    global offset
    values = struct.unpack_from('<' + fmt, data, offset)
    offset += struct.calcsize('<' + fmt)
    return values


version, count = take('ii')
names = []
for _ in range(count):
    (length,) = take('I')
    names.append(data[offset:offset + length].decode())
    offset += length
print('version', version, 'names', ','.join(names))
(slots,) = take('Q')
print('slots', slots)
for _ in range(slots):
    (status,) = take('i')
    if status == 0:
        print('empty')
        continue
    first, second, kind = take('iii')
    matrix = take('9d')
    match_count, inlier_count = take('QQ')
    inliers = take('%dQ' % inlier_count)
    (outlier_count,) = take('Q')
    outliers = take('%dQ' % outlier_count)
    (solutions,) = take('i')
    print('relation', status, first, second, kind, 'matrix', ' '.join('%.6g' % v for v in matrix),
          'matches', match_count, 'inliers', list(inliers), 'outliers', list(outliers), 'solutions', solutions)
    for _ in range(solutions):
        values = take('9d' if kind == 1 else '6d')
        print('solution', ' '.join('%.6g' % v for v in values))
print('end', offset == len(data))
