/*
 * Places the hired man at the pose of "employee spot" and links him to the bin, and the office to
 * him and to the homeless man; a town without an Office is left unchanged.
 */
#include "content/scenes/OfficeWorker.h"

#include "content/models/people/HiredMan.h"
#include "engine/scene/Node.h"
#include "game/office/Employee.h"
#include "game/office/Office.h"
#include "game/office/TrashBox.h"
#include "game/town/Homeless.h"

namespace forecourt {

void AddOfficeWorker(Node& town) {
    Office* office = town.GetInChildren<Office>();
    if (!office) return;
    Node& spot = town.At("employee spot");
    Employee& employee = AddHiredMan(town, spot.GetPose());
    employee.idlePoint = spot;
    employee.trashBox = town.GetInChildren<TrashBox>();
    office->employee = employee.GetNode();
    office->homeless = town.GetInChildren<Homeless>();
}

}  // namespace forecourt
