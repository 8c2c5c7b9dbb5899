#!/usr/bin/python3
"""Writes the tiny test models and their enciphered copies.

Run with the system Python (python3-onnx, python3-numpy, python3-cryptography):
    /usr/bin/python3 make_models.py <output folder>
The key is a test key only; real model files are enciphered with the key from the settings.
"""
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper
from cryptography.hazmat.primitives.ciphers.aead import ChaCha20Poly1305

TEST_KEY = bytes(range(32))
MAGIC = bytes.fromhex("5d1f0ac48e7b2931")


def encipher(plain: bytes, nonce: bytes) -> bytes:
    sealed = ChaCha20Poly1305(TEST_KEY).encrypt(nonce, plain, None)
    ciphertext, tag = sealed[:-16], sealed[-16:]
    return MAGIC + nonce + tag + ciphertext


def save(model, folder, name):
    onnx.checker.check_model(model)
    plain = model.SerializeToString()
    with open(os.path.join(folder, name + ".onnx"), "wb") as f:
        f.write(plain)
    with open(os.path.join(folder, name + ".eonnx"), "wb") as f:
        f.write(encipher(plain, bytes(range(100, 112))))


def value(name, shape):
    return helper.make_tensor_value_info(name, TensorProto.FLOAT, shape)


def two_inputs():
    # Outputs deliberately not in alphabetical order: "diff" then "sum".
    nodes = [helper.make_node("Sub", ["a", "b"], ["diff"]), helper.make_node("Add", ["a", "b"], ["sum"])]
    graph = helper.make_graph(nodes, "two_inputs", [value("a", [1, 4]), value("b", [1, 4])],
                              [value("diff", [1, 4]), value("sum", [1, 4])])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


def resize_align_corners(rows, cols):
    # Bilinear resize with corners onto corners, the reference for the tensor resize.
    sizes = numpy_helper.from_array(np.array([1, 1, rows, cols], dtype=np.int64), "sizes")
    node = helper.make_node("Resize", ["x", "", "", "sizes"], ["y"], mode="linear",
                            coordinate_transformation_mode="align_corners")
    graph = helper.make_graph([node], "resize", [value("x", [1, 1, 5, 7])], [value("y", [1, 1, rows, cols])],
                              initializer=[sizes])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    save(two_inputs(), out, "two_inputs")
    save(resize_align_corners(11, 9), out, "resize")
    with open(os.path.join(out, "not_a_model.eonnx"), "wb") as f:
        f.write(encipher(b"this is not an ONNX model", bytes(12)))
    with open(os.path.join(out, "one_byte.eonnx"), "wb") as f:
        f.write(encipher(b"A", bytes(12)))
