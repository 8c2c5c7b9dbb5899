#pragma once

#include "kwproject/models/ListModels.h"

// The proxy through which views show the plain annotation list (GlobalAnnotationModel); the
// selection stays with the list underneath.
class GlobalAnnotationFilterModel : public AbstractListFilterModel {
    Q_OBJECT
public:
    explicit GlobalAnnotationFilterModel(QObject* parent = nullptr) : AbstractListFilterModel(parent) {}
};
