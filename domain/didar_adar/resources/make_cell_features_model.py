#!/usr/bin/python3
"""Writes the stand-in of the magic tool's cell-feature network and its enciphered copy.

The stand-in keeps the network's contract: input "input" [n, 3, s, s] float, output "output" [n, L]
float. Its features are each cell's mean red, green and blue value (global average pooling), so
tests can reproduce them with numpy. It stands in for a trained network, which is not shipped.

Run with the system Python (python3-onnx, python3-cryptography):
    /usr/bin/python3 make_cell_features_model.py [output folder]
It is enciphered with the development key (bytes 0..31) that the model key setting must hold.
"""
import os
import sys

import onnx
from onnx import TensorProto, helper
from cryptography.hazmat.primitives.ciphers.aead import ChaCha20Poly1305

DEVELOPMENT_KEY = bytes(range(32))
MAGIC = bytes.fromhex("5d1f0ac48e7b2931")
NAME = "cell-features_run-839_q7x2m4pa"


def encipher(plain: bytes, nonce: bytes) -> bytes:
    sealed = ChaCha20Poly1305(DEVELOPMENT_KEY).encrypt(nonce, plain, None)
    return MAGIC + nonce + sealed[-16:] + sealed[:-16]


def cell_features():
    nodes = [helper.make_node("GlobalAveragePool", ["input"], ["pooled"]),
             helper.make_node("Flatten", ["pooled"], ["output"], axis=1)]
    graph = helper.make_graph(nodes, "cell_features",
                              [helper.make_tensor_value_info("input", TensorProto.FLOAT, ["n", 3, "s", "s"])],
                              [helper.make_tensor_value_info("output", TensorProto.FLOAT, ["n", 3])])
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    onnx.checker.check_model(model)
    return model


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "onnxmodels")
    plain = cell_features().SerializeToString()
    with open(os.path.join(out, NAME + ".eonnx"), "wb") as f:
        f.write(encipher(plain, bytes(range(40, 52))))
