<?php
// The settings and helpers every PHP page of the site includes. The build
// fills in the project's settings; the texts of editor scripts and template
// markup stand in nowdoc blocks, which take them as they are.
error_reporting(E_ERROR);
//set_error_handler('f_error_handler');

$f = new stdClass();
$f->fullscreen=%FULLSCREEN%;
$f->asset_def_size=%ASSET_DEF_SIZE%;
$f->error_iframe='%ERRORIFRAME%';
$f->cBuilderFull=0;
$f->wrongUri404=false;
$f->internal_id=1;
$f->internal_url="";
$f->jquery_ver="1.8.3";
$f->jquery_ver_mob="1.8.3";
$f->tiny_editor=%EDITOR%;
$f->editor_type='%EDITORTYPE%';
$f->php_timezone='%PHP_TIMEZONE%';
$f->mysql_timezone='%MYSQL_TIMEZONE%';
$f->labels_pos='%LABELS_POS%';
$f->form_class='';
$f->request_forms=array(%SUBMINIFORMIDS%);
$f->newsletter_forms=array(%NEWSMINIFORMIDS%);
$f->button_html='%BUTTON_HTML%';
$f->site_url='%SITE_URL%';
$f->admin_email='%ADMIN_EMAIL%';
$f->mail_mb_header=%ENCMHEADER%;
$f->mail_use_bcc=%USE_BCC%;
$f->dt64=false;
$f->editor_script=<<<'VLMEDITORJS'
%XEDITOR_JS%
VLMEDITORJS;
$f->editor_settings=<<<'VLMEDITOR'
%XEDITOR%
VLMEDITOR;
$f->editor_tags=<<<'VLMTAGS'
[%ADDITIONAL_TAGS%]
VLMTAGS;
$f->editor_styles=<<<'VLMSTYLES'
[%EXT_STYLES%]
VLMSTYLES;
$f_btn_class="input1";
$f->sessions_save_path='%SESSIONS_SAVE_PATH%';
$f_db_folder='vlm_data/';
$f->db_folder='%DB_FOLDER%';
$f->captcha_script=<<<'VLMCAPTCHA'
%CAPTCHA_JS%
VLMCAPTCHA;
$f->lang_reg=array(%LANGUAGE_USER_REG%);
$f->ranking_direct=%RANKING_DIRECT%;
$f->use_counter=%USECOUNTER%;
$f_atbg_class="topic_bg";
$f_atbgc_class="news_bg";
$f_atbgr_class="sub_bg";
$f->topic_classes=array('%ATBG_CLASS%','%ATBGC_CLASS%','%ATBGR_CLASS%');
$f->ranking_script=<<<'VLMRANKING'
%RANKING_SCRIPT%
VLMRANKING;
$f->ranking_average=%RANKING_AVERAGE%;
$f->nivobox=%NIVOBOX%;
$f->captcha_size='%CAPTCHASIZE%';
$f->admin_nickname='%ADMIN_NICK_NAME%';
$f->textsize_em=%TEXTSIZE_EM%;
$f->admin_avatar='%ADMIN_AVATAR%';
$f->use_hostname=%USE_HOSTNAME%;
$f->http_redirect=%PHP_USEHTTPREDIRECT%;
$f->use_eval=%PHP_USEEVAL%;
$f->xhtml=%XHTML%;
$f->html_output='%HTML_OUTPUT%';
$f->return_path='%RETURNPATH%';
$f->sendmail_from='%SENDMAILFROM%';
$f->framed_table=<<<'VLMFRAMED'
%FRAMED_TABLE%
VLMFRAMED;
$f->art_prefix="art-";
$f->framed_table_drop=<<<'VLMFRAMEDDROP'
%FRAMED_TABLE_DROP%
VLMFRAMEDDROP;
$f->intro_page='%INTRO_PAGE%';
$f->home_page='%HOMEPAGE%';
$f->mysql_host='%MYSQLHOST%';
$f->mysql_dbname='%MYSQLDBNAME%';
$f->mysql_username='%MYSQLUSERNAME%';
$f->mysql_password='%MYSQLPWD%';
$f->mysql_project_id='%MYSQLPROJECTID%';
$f->mysql_ca=%MYSQLCA%;
$f->inmenu=false;
$f_mysql_setcharset=false;
$f->lang_common=array(%LANGUAGE_USER_COMMON%);
$f->utf8=%UTF-8%;
$f->submenu=<<<'VLMSMENU'
%SMENU%
VLMSMENU;
$f->subsubmenu=<<<'VLMSSMENU'
%SSMENU%
VLMSSMENU;
$f->template_type=%TTYPE%;
$f->project_id='%PROJECTID%';
$mail_type = "mail";
$f->mail_type='%MAILTYPE%';
$f->smtp=array('host'=>'%SMTP_HOST%','port'=>'%SMTP_PORT%','hello'=>'%SMTP_HELLO%','secure'=>'%SMTP_SECURE%',
  'auth'=>'%SMTP_AUTH%'==='TRUE','user'=>'%SMTP_AUTH_USR%','password'=>'%SMTP_AUTH_PWD%');
$f->sendmail_from_envelope='%SENDMAILFROM%';
$f->site_charsets=array(%SITECHARSETS%);
$f->site_languages=array(%SITELANGUAGES%);
$f->interface_languages=array(%INTERFACELANGUAGES%);
$f->time_formats=array(%INTERFACETIMEFORMAT%);
$f->date_formats=array(%INTERFACEDATEFORMAT%);
$f->search_templates=array(%SEARCHTEMPLATES%);
$f->profile_templates=array(%PROFILETEMPLATES%);
$f->error_templates=array(%ERRORTEMPLATES%);
$f->validation_script=<<<'VLMVALIDATION'
%VALIDATION_JS%
VLMVALIDATION;
$f->validation2_script=<<<'VLMVALIDATION2'
%VALIDATION2_JS%
VLMVALIDATION2;
$f->login_validation_script=<<<'VLMLOGINVALIDATION'
%LOGIN_VALIDATION_JS%
VLMLOGINVALIDATION;
$f->tooltips=<<<VLMTOOLTIPS
%TOOLTIPS%
VLMTOOLTIPS;
$f->background=<<<'VLMBACKGROUND'
%BG_TAG%
VLMBACKGROUND;

if ($f->php_timezone !== '') @date_default_timezone_set($f->php_timezone);

function f_error_handler($number, $text, $file, $line)
{
  error_log('vellomar site: ' . $text . ' in ' . basename($file) . ':' . $line);
  return true;
}

// A label of the forms' texts for site language N (0-based), or Default.
function f_lang($language, $key, $default = '')
{
  global $f;
  return isset($f->lang_common[$language][$key]) ? $f->lang_common[$language][$key] : $default;
}

function f_esc($text)
{
  return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}
