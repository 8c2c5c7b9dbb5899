/*
 * Two undoable label edits that mirror each other: one adds its labels on redo and removes them on
 * undo, the other does the reverse.
 */
#include "plant_counting/PlantCountingCommands.h"

#include "plant_counting/PlantCountingBackend.h"

namespace plant_counting {

AddLabelsCommand::AddLabelsCommand(PlantCountingBackend* backend, std::vector<CircleLabel> taken)
    : PlantCountingCommand(backend), labels(std::move(taken))
{
}

void AddLabelsCommand::redo()
{
    if (m_backend)
        m_backend->addLabels(labels);
}

void AddLabelsCommand::undo()
{
    if (m_backend)
        m_backend->removeLabels(labels);
}

ClearLabelsCommand::ClearLabelsCommand(PlantCountingBackend* backend, bool isPositive) : PlantCountingCommand(backend)
{
    if (!backend)
        return;
    // The matching labels are copied at construction, so undo restores exactly these, and labels
    // added later are not in redo's removal list.
    for (const auto& [pixel, label] : backend->circleLabelMap())
        if (label.isPositive == isPositive)
            labels.push_back(label);
}

void ClearLabelsCommand::redo()
{
    if (m_backend)
        m_backend->removeLabels(labels);
}

void ClearLabelsCommand::undo()
{
    if (m_backend)
        m_backend->addLabels(labels);
}

} // namespace plant_counting
