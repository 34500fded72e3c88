// Every key of the application settings file "vlm.ini", in the order the file
// is written: VLM_APP_KEY(group, key, type, default, flags). Members, loading
// and saving come from this one list.
//
// type: Text, Bool ("TRUE"/"FALSE") or Int; default: the written form of the
// value a missing key reads as. flags: see VlmIniKeyFlag in vlm_ini.h.
//
// No include guard: included several times with different definitions.

VLM_APP_KEY(1, DEFADMIN, Text, "NIL999", 0)
VLM_APP_KEY(1, DEFADMINDIR, Text, "", kAppFolder)

VLM_APP_KEY(2, AUTOUPDATE, Bool, "TRUE", 0)
VLM_APP_KEY(2, DOBACKUP, Bool, "TRUE", 0)
VLM_APP_KEY(2, UPLOADLOGGING, Bool, "FALSE", 0)
VLM_APP_KEY(2, DISABLEEXTLINKS, Bool, "FALSE", 0)
VLM_APP_KEY(2, TPROPERTIES, Bool, "TRUE", 0)

VLM_APP_KEY(3, MAINPOS, Text, "MAX|", 0)

VLM_APP_KEY(4, ASCIIUPLOADEXT, Text, "", kAppWrittenWhenSet)
VLM_APP_KEY(4, OPTIMIZEEXT, Text, "", kAppWrittenWhenSet)
VLM_APP_KEY(4, DEFAULT_ART_PREFIX, Text, "art-", 0)
VLM_APP_KEY(4, TEMPLATEFAV, Text, "", 0)
VLM_APP_KEY(4, CLEANEXT, Text,
            "*.flv|*.xml|*.jpg|*.jpeg|*.gif|*.aud|*.mp3|*.png|*.rm|*.asf|*.avi|*.wm|*.wma|*.wmv|*.wmd|*.mov|*.qt|*.ram|"
            "*.ra|*.rpm|*.wav|*.exe|*.pdf|*.rar|*.zip|*.doc|",
            kAppEmptyToDefault)
VLM_APP_KEY(4, WIZARDSIZE, Int, "1", 0)
VLM_APP_KEY(4, DOWNLOADURL, Text, "", 0)
VLM_APP_KEY(4, HTTPUSRNAME, Text, "", 0)
VLM_APP_KEY(4, HTTPPWD, Text, "", kAppPassword)

VLM_APP_KEY(5, DISABLETEMPLATEAUTOUPDATE, Bool, "FALSE", kAppWrittenWhenSet)
VLM_APP_KEY(5, LASTWEBTEMPLATE, Text, "", 0)
VLM_APP_KEY(5, MESS_DS_DROPSUB, Bool, "FALSE", 0)
VLM_APP_KEY(5, DEFAULTTEXT, Text, "", 0)
VLM_APP_KEY(5, LASTUSED, Text, "", 0)
VLM_APP_KEY(5, IF_LEFTPANEL, Int, "200", 0)
VLM_APP_KEY(5, SELECT_PROJECT_ONSTART, Bool, "TRUE", 0)
VLM_APP_KEY(5, ENABLE_OBJECT_HINTS, Bool, "TRUE", 0)
VLM_APP_KEY(5, DEFAULT_BACKUP_DIR, Text, "", kAppFolder)
VLM_APP_KEY(5, TOOLTIPS_ID, Int, "0", 0)
VLM_APP_KEY(5, VERSIONNR, Text, "", kAppWrittenOnly)
VLM_APP_KEY(5, UPDATE_VERSIONNR, Text, "", 0)
VLM_APP_KEY(5, IF_THUMBSIZE, Int, "0", 0)
VLM_APP_KEY(5, IF_EXIFPROC, Int, "0", 0)
VLM_APP_KEY(5, PHP_EXT, Text, ".php", kAppWrittenOnly)
VLM_APP_KEY(5, DISABLE_UPLOADDIR_CHECK, Bool, "FALSE", 0)
VLM_APP_KEY(5, WIZARD_LAYOUTDEFAULTS, Text, "", 0)
VLM_APP_KEY(5, PROJECTS_PATH, Text, "", kAppFolder)
VLM_APP_KEY(5, WIZARD_LASTPROJECTTYPE, Text, "", 0)
VLM_APP_KEY(5, BUILDTHREADS, Int, "0", 0)
