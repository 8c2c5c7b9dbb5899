/*
 * Holds the wording of the release notes as data and leaves the markup to releaseNotesHtml.
 */
#include "TilloraProduct.h"

#include "ReleaseNotes.h"

// The single entry takes its heading from releaseNotesVersion(), so it moves along with the
// program's version. Before a newer release is put in front of it, this entry needs its own
// version written out, or both would carry the same heading.
QString TilloraProduct::releaseNotesText() const
{
    // Untranslated, like the notes published with each release; newest release first.
    const QList<Release> releases = {
        {releaseNotesVersion(),
         {
             {ReleaseNoteTag::New,
              QStringLiteral("Calibrates the cameras, builds the surface model and the orthomosaic of a folder of "
                             "drone photos on this computer."),
              {}},
             {ReleaseNoteTag::New,
              QStringLiteral("Computes vegetation index maps from the orthomosaic and divides a field into "
                             "management zones."),
              {}},
             {ReleaseNoteTag::New,
              QStringLiteral("Creates targeted operations from the zones and exports them as prescriptions for "
                             "spraying drones and farm machinery, ISO 11783 task files among them."),
              {}},
             {ReleaseNoteTag::New,
              QStringLiteral("Counts the plants of a field and outlines its boundaries and obstacles from a few "
                             "clicks on the orthomosaic."),
              {}},
             {ReleaseNoteTag::New,
              QStringLiteral("Writes a PDF report of a project and exports its layers to files for other mapping "
                             "programs."),
              {}},
         }},
    };
    // The items all have the tag New, so sorting leaves them in the order written above.
    return releaseNotesHtml(releases);
}
