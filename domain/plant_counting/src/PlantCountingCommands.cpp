#include "plant_counting/PlantCountingCommands.h"

#include "plant_counting/PlantCountingBackend.h"

namespace plant_counting {

AddLabelsCommand::AddLabelsCommand(PlantCountingBackend* backend, std::vector<CircleLabel> labels)
    : PlantCountingCommand(backend), m_labels(std::move(labels))
{
}

void AddLabelsCommand::redo()
{
    if (m_backend)
        m_backend->addLabels(m_labels);
}

void AddLabelsCommand::undo()
{
    if (m_backend)
        m_backend->removeLabels(m_labels);
}

ClearLabelsCommand::ClearLabelsCommand(PlantCountingBackend* backend, bool isPositive) : PlantCountingCommand(backend)
{
    if (!backend)
        return;
    for (const auto& [pixel, label] : backend->circleLabelMap())
        if (label.isPositive == isPositive)
            m_labels.push_back(label);
}

void ClearLabelsCommand::redo()
{
    if (m_backend)
        m_backend->removeLabels(m_labels);
}

void ClearLabelsCommand::undo()
{
    if (m_backend)
        m_backend->addLabels(m_labels);
}

} // namespace plant_counting
