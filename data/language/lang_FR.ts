<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../shell/updatecheck.cpp" line="+84"/>
        <source>No update address is configured, so updates cannot be checked.</source>
        <translation>Aucune adresse de mise à jour n’est configurée : impossible de rechercher des mises à jour.</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../forms/about.ui" line="+22"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+83"/>
        <source>Support Center: </source>
        <translation>Assistance : </translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../shell/about.cpp" line="+1"/>
        <source>HomePage:       </source>
        <translation>Site web :       </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Velt TS Converter developers. All rights reserved.</source>
        <translation>© Développeurs de Velt TS Converter. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../../shell/about.cpp" line="-16"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>exitDialog</name>
    <message>
        <location filename="../../forms/exitDialog.ui" line="+15"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Are you sure you want to exit VeltVideoConverter?</source>
        <translation>Voulez-vous vraiment quitter VeltVideoConverter ?</translation>
    </message>
</context>
<context>
    <name>preferenceDialog</name>
    <message>
        <location filename="../../forms/preferenceDialog.ui" line="+23"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+37"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+37"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Snapshot</source>
        <translation>Captures</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snapshot Folder:</source>
        <translation>Dossier des captures :</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Format:</source>
        <translation>Format par défaut :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(High Quality)</source>
        <translation>JPG (haute qualité)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Standard Quality)</source>
        <translation>JPG (qualité standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG(Low Quality)</source>
        <translation>JPG (basse qualité)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update Setting</source>
        <translation>Paramètres de mise à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for updates Automatically:</source>
        <translation>Mises à jour automatiques :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Every Day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every Month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converting Done</source>
        <translation>Fin de la conversion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shut Down</source>
        <translation>Éteindre l’ordinateur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../shell/preferencedialog.cpp" line="+107"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../../shell/preferencedialog.cpp" line="+5"/>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
</TS>
