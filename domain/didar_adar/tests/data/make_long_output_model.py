#!/usr/bin/python3
"""Writes long-output.eonnx: the cell-feature contract's input, but an output of one row more than
the batch ([n + 1, 3]: each cell's mean colour, then the first cell's again), enciphered like the
shipped network.

Run with the system Python (python3-onnx, python3-cryptography):
    /usr/bin/python3 make_long_output_model.py
"""
import os
import sys

sys.dont_write_bytecode = True

import onnx
from onnx import TensorProto, helper

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "resources"))
import make_cell_features_model as shipped  # noqa: E402


def long_output():
    first = [helper.make_tensor(name, TensorProto.INT64, [1], [value])
             for name, value in (("starts", 0), ("ends", 1), ("axes", 0))]
    nodes = [helper.make_node("GlobalAveragePool", ["input"], ["pooled"]),
             helper.make_node("Flatten", ["pooled"], ["flat"], axis=1),
             helper.make_node("Slice", ["flat", "starts", "ends", "axes"], ["extra"]),
             helper.make_node("Concat", ["flat", "extra"], ["output"], axis=0)]
    graph = helper.make_graph(nodes, "long_output",
                              [helper.make_tensor_value_info("input", TensorProto.FLOAT, ["n", 3, "s", "s"])],
                              [helper.make_tensor_value_info("output", TensorProto.FLOAT, ["m", 3])], initializer=first)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    onnx.checker.check_model(model)
    return model


if __name__ == "__main__":
    with open(os.path.join(HERE, "long-output.eonnx"), "wb") as f:
        f.write(shipped.encipher(long_output().SerializeToString(), bytes(range(60, 72))))
