<?php
// A shop or catalog page of the site. The site builder writes the values
// below from the page's settings (every text as a complete literal); the
// engine in vlm_data/ lists the items, keeps the basket and takes the orders.
$g_id=%SHOP_ID%;
$g_data_id=%DATA_ID%;
$g_shop_on=%SHOP_ON%;
$g_pages=array('categories'=>$g_id+6,'detail'=>$g_id+5,'basket'=>$g_id+4,'checkout'=>$g_id+3,'return'=>$g_id+2,'error'=>$g_id+1);
$g_script="%SHOP_REALNAME%";
$g_main_template="%SHOP_PGNAME%";
$g_frames=array(%SHOP_FRAMES%);
$g_login="";
$g_root="%RELPATH%";
$g_shop_name="%SHOP_NAME%";
$g_currency="%CURRENCY%";
$g_price_decimals="%PRICE_DECIMALS%";
$g_thousands_sep=",";
$g_decimal_sign=".";
$g_pricefield = "price";
$g_excmode = false;
$g_tax_handling = false;
$g_ssl_checkout = false;
$g_use_abs_path = false;
$g_coupon_onlycheck=true;
$g_npfix = true;
$g_rtl=false;
$g_columns="%COLUMNS%";
$g_catcolumns="%CATCOLUMNS%";
$g_catcolsauto = false;
$g_hordirection="%FRONTHORDIRECTION%";
$g_catinmenu="%CATINMENU%";
$g_subcatinmenu="%SUBCATINMENU%";
$g_smenu_line=<<<'VLMSMENU'
%SMENU_LINE%
VLMSMENU;
$g_page_max="%CAT_PAGEMAX%";
$g_limitby="%LIMITBY%";
$g_rss_max="%MAX_ITEMS_INRSS%";
$rss_image_width=120;
$g_rss_settings=array(%RSSSETTINGS%);
$g_downloads_expire="%DOWNLOADS_EXPIRE%";
$g_downloads_method="%DOWNLOADS_METHOD%";
$g_orderby=array(array("%ORDERBY%","%DESCENDING%"),array("%ORDERBY2%","%DESCENDING2%"));
$g_shipping=array('type'=>"%SHIPPING_TYPE%",'amount'=>"%SHIPPING_AMOUNT%",'vat'=>"%SHIPPING_VAT%",
  'above_on'=>"%SHIPPING_ABOVE_ON%",'above_limit'=>"%SHIPPING_ABOVE_LIMIT%",'percent'=>"%SHIPPING_PERC_VALUE%");
$g_comments=array('enable_comments'=>"%ENABLE_COMMENTS%",'require_approval'=>"%REQUIRE_APPROVAL%",'rating'=>"%RATING%",
  'forbid_urls'=>"%FORBID_URLS%",'email_enabled'=>"%EMAIL_ENABLED%",'require_email'=>"%REQUIRE_EMAIL%",
  'must_be_logged'=>"%MUST_BE_LOGGED%",'hide_not_logged'=>"%HIDE_NOT_LOGGED%",'notify'=>"%NOTIFY_COMMENT%");
$g_fb_comments="%FB_COMMENTS%";
$g_comment_subject="%ADMIN_NOTIFICATION_SUBJECT%";
$g_comment_message="%ADMIN_NOTIFICATION_MESSAGE%";
$send_admin_notification = true;
$g_admin_mail="%SHOP_ADMIN_MAIL%";
$g_from_mail="%SHOP_FROM_MAIL%";
$g_notification_subject="%NOTIFICATION_SUBJECT%";
$g_notification_message="%NOTIFICATION_MESSAGE%";
$g_buyer_subject="%RET_EMAILSUBJECT%";
$send_callback_notification = true;
$g_callback_subject="%CALLBACK_NOTIFICATION_SUBJECT%";
$g_callback_message="%CALLBACK_NOTIFICATION_MESSAGE%";
$g_payment_methods=array(%CHECKOUT_CONTROL_STRING%);
$g_payment_callbacks=array(%CHECKOUT_CALLBACK_STRING%);
$g_payment_callback_on=array(%CHECKOUT_CALLBACK_ON%);
$g_required_fields=array(%REQUIREDFIELDS%);
$g_field_labels=array(%FIELDLABELS%);
$g_mail_fields=array(%MAILFIELDS%);
$g_fields=array(%LISTER_FIELDS%);
$g_labels=array(%LANGUAGE%);
$g_user_labels=array(%LANGUAGE_USER%);
include __DIR__ . '/%RELPATH%vlm_data/lister.php';
