#pragma once

// What the custom index calculator keeps to itself, as the tests read it.
#include "kwproject/models/CustomIndexModel.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"

struct IndexCalculatorBackendProbe {
    static CustomIndexModel* storedFormulas(const IndexCalculatorBackend& backend) { return backend.storedFormulas; }
    static QUuid previewImageId(const IndexCalculatorBackend& backend) { return backend.previewId; }
    static QString evaluatedFormula(const IndexCalculatorBackend& backend) { return backend.evaluatedFormula(); }
};
