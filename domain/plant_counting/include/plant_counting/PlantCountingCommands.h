#pragma once

#include "plant_counting/PlantCountingTypes.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

namespace plant_counting {

class PlantCountingBackend;

// A label change on the back end's undo stack; does nothing once the back end is gone.
class PlantCountingCommand : public QUndoCommand {
public:
    explicit PlantCountingCommand(PlantCountingBackend* backend) : m_backend(backend) {}
    ~PlantCountingCommand() override = default;

protected:
    QPointer<PlantCountingBackend> m_backend;
};

// Adds the labels (redo) and removes them again (undo).
class AddLabelsCommand : public PlantCountingCommand {
public:
    AddLabelsCommand(PlantCountingBackend* backend, std::vector<CircleLabel> labels);
    ~AddLabelsCommand() override = default;
    void undo() override;
    void redo() override;

private:
    std::vector<CircleLabel> labels;
};

// Removes every label of one polarity, as they were when the command was made.
class ClearLabelsCommand : public PlantCountingCommand {
public:
    ClearLabelsCommand(PlantCountingBackend* backend, bool isPositive);
    ~ClearLabelsCommand() override = default;
    void undo() override;
    void redo() override;

private:
    std::vector<CircleLabel> labels;
};

} // namespace plant_counting
